/*
 * Covers a fixed turret and its beam: manning and leaving, aiming with the look pad, sound, what
 * the beam hits and how much damage it deals. The fixture completes the beam with a line and two
 * effect nodes, and tests place boxes in front of the muzzle. The usual order is Enter,
 * Shoot_Start, then frames, because the line, the effects and the damage are brought up to date
 * frame by frame. Damage is read as the loss from a known starting health.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/World.h"
#include "game/core/DataMgr.h"
#include "game/sandbox/SandboxItem.h"
#include "game/vehicles/BeamWeapon.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/game/vehicles/VehicleTest.h"

namespace {

using engine::Vec3;
using game::GAME_CONTROLS;

constexpr float kTolerance = 1e-3f;

class TurretTest : public testing_support::VehicleTest {
protected:
    TurretTest() {
        game::DataMgr::Volume(world().services(), 0);
        engine::GameObject& line = world().createObject("BeamLine", &beam.transform());
        beam.beamLine = line.addComponent<engine::LineRenderer>();
        // The line needs two points: its start and its end. The hit tests read the second one to
        // learn how far the beam reaches.
        beam.beamLine->setPointCount(2);
        beam.hitEffect = world().createObject("HitEffect").transform();
        beam.shootEffect = world().createObject("ShootEffect", &beam.transform()).transform();
        Step();
    }

    // A box 10 units ahead of the muzzle (the beam runs along +z from it).
    engine::GameObject& Box(const std::string& name, const std::string& tag, float z = 10.0f) {
        engine::GameObject& box = world().createObject(name);
        box.setTag(tag);
        box.transform().setPosition({0.0f, 1.0f, z});
        // A cube 2 wide centred at z 10 has its near face at z 9, which is 8 units from the muzzle
        // at z 1. Its height of 1 puts it in the beam's path.
        box.addComponent<engine::BoxCollider>(Vec3(2.0f));
        return box;
    }

    // Far more than the tests deal, 1800 at about the most, so the unit never dies and the loss in
    // health equals the damage.
    static constexpr float kUnitHealth = 100000.0f;

    game::SandboxItem& MakeUnit(engine::GameObject& box) {
        game::SandboxItem& item = box.addComponent<game::SandboxItem>();
        item.currHealth = kUnitHealth;
        return item;
    }

    bool Shows(const engine::Handle<engine::Transform>& node) const {
        return node->gameObject().activeSelf();
    }

    game::Turret& turret = PlaceTurret("Turret", {0.0f, 0.0f, 0.0f});
    // Declared after the turret on purpose: members are initialised in this order, and this one
    // reads the turret's weapon.
    game::BeamWeapon& beam = *turret.weapon;
};

TEST_F(TurretTest, ManningStartsStraightAheadAndLeavingStopsTheBeam) {
    // Turned away first, so that the zero angles after Enter prove a reset and not just an
    // untouched start.
    turret.horizontal->setLocalEulerAngles({0.0f, 70.0f, 0.0f});
    turret.vertical->setLocalEulerAngles({-20.0f, 0.0f, 0.0f});
    EXPECT_TRUE(turret.disabled->activeSelf());
    turret.Enter();

    EXPECT_TRUE(turret.driving);
    EXPECT_NEAR(turret.horizontal->localEulerAngles().y, 0.0f, kTolerance);
    EXPECT_NEAR(turret.vertical->localEulerAngles().x, 0.0f, kTolerance);
    EXPECT_TRUE(turret.active->activeSelf());
    EXPECT_FALSE(turret.disabled->activeSelf());
    EXPECT_FALSE(character.gameObject().activeSelf());
    EXPECT_TRUE(ControlShown(GAME_CONTROLS::TURRET));

    turret.Shoot_Start();
    Step();
    EXPECT_TRUE(Shows(beam.shootEffect));
    turret.Exit();
    EXPECT_FALSE(beam.shooting);
    EXPECT_TRUE(character.gameObject().activeSelf());
    EXPECT_NEAR(character.transform().position().z, -1.5f, kTolerance);
    EXPECT_TRUE(ControlShown(GAME_CONTROLS::CHARACTER));
    // Exit clears the shooting flag at once, but the effects are checked only after the beam has
    // had another frame to hide them.
    Step();
    EXPECT_FALSE(Shows(beam.shootEffect));
    EXPECT_FALSE(Shows(beam.hitEffect));
}

TEST_F(TurretTest, TheBeamSoundPlaysOnlyAtAVolumeOfOneOrMore) {
    engine::SoundPlayer& player = turret.gameObject().addComponent<engine::SoundPlayer>();
    turret.audioSource = player;
    player.setClip(std::make_shared<engine::AudioClip>("Beam", std::vector<float>(48000)));
    turret.Enter();
    turret.Shoot_Start();
    EXPECT_FALSE(player.isPlaying()) << "silent at volume 0";
    EXPECT_TRUE(beam.shooting) << "the beam fires all the same";

    // The smallest volume that is not silent: 1 on a scale of 100 gives a player volume of 0.01.
    game::DataMgr::Volume(world().services(), 1);
    // Started again without a stop in between. The volume is looked up at each start, so the
    // change takes effect now.
    turret.Shoot_Start();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(player.volume(), 0.01f, kTolerance);
    turret.Shoot_Stop();
    EXPECT_FALSE(player.enabled());
    EXPECT_FALSE(beam.shooting);
}

TEST_F(TurretTest, AimsByTheLookPadWithNoLimitOnEitherAngle) {
    turret.Enter();
    // A full look input for one second: 100 degrees of yaw to the right.
    DragLookPad({12.0f, 0.0f}, 60);
    const Vec3 aim = turret.horizontal->forward();
    EXPECT_NEAR(std::atan2(aim.x, aim.z) * 180.0f / 3.14159265f, 100.0f, 2.0f);

    // Then 1.2 seconds up: 120 degrees, past straight up.
    DragLookPad({0.0f, 12.0f}, 72);
    const Vec3 barrel = turret.vertical->forward();
    // At 120 degrees the barrel's y is sin 120, about 0.87, and its dot product with the level aim
    // is cos 120, or -0.5. A barrel stopped at 90 degrees would give a dot product near 0 and fail
    // the next check.
    EXPECT_GT(barrel.y, 0.8f);
    EXPECT_LT(glm::dot(barrel, aim), -0.3f) << "tipped over backwards";
    EXPECT_TRUE(turret.driving);
}

TEST_F(TurretTest, AnUnmannedTurretIgnoresTheLookPad) {
    DragLookPad({12.0f, 12.0f}, 30);
    EXPECT_NEAR(turret.horizontal->localEulerAngles().y, 0.0f, kTolerance);
    EXPECT_NEAR(turret.vertical->localEulerAngles().x, 0.0f, kTolerance);
}

// What the beam meets ahead, and what it does to it.
struct BeamCase : testing_support::NamedCase {
    const char* tag;
    bool unit;
    // Put on layer 17, which the beam passes through.
    bool onLayer17;
    bool hitShown;
    bool damaged;
    float lineLength;
};

class BeamHitTest : public TurretTest, public ::testing::WithParamInterface<BeamCase> {};

TEST_P(BeamHitTest, HitsByLayerAndDamagesOnlyEnemies) {
    const BeamCase& c = GetParam();
    game::SandboxItem* item = nullptr;
    if (c.tag) {
        engine::GameObject& target = Box("Target", c.tag);
        if (c.unit) {
            item = &MakeUnit(target);
        }
        // Changes only the layer of an otherwise valid enemy, so the beam passing through it can
        // have no other cause.
        if (c.onLayer17) {
            target.setLayer(17);
        }
    }
    turret.Enter();
    turret.Shoot_Start();
    Step(3);

    EXPECT_TRUE(Shows(beam.shootEffect));
    EXPECT_EQ(Shows(beam.hitEffect), c.hitShown);
    // The length is measured from the muzzle: 9 - 1 = 8 when a box stops the beam, and the full
    // 500 when nothing does.
    EXPECT_NEAR(beam.linePosition.z, c.lineLength, kTolerance);
    EXPECT_NEAR(beam.beamLine->points()[1].z, c.lineLength, kTolerance);
    if (c.hitShown) {
        EXPECT_NEAR(beam.hitEffect->position().z, 9.0f, kTolerance);
    }
    // Health and attacker must agree: a unit that took damage names the beam's object as its
    // attacker, and an unharmed one does not.
    if (item) {
        EXPECT_EQ(item->currHealth < kUnitHealth, c.damaged);
        EXPECT_EQ(item->attacker.get() == &beam.gameObject(), c.damaged);
    }
}

// The muzzle is at z 1 and a target's near face at z 9.
INSTANTIATE_TEST_SUITE_P(
    Targets, BeamHitTest,
    ::testing::Values(BeamCase{{"EnemyUnit"}, "Enemy", true, false, true, true, 8.0f},
                      BeamCase{{"AllyUnit"}, "Allies", true, false, true, false, 8.0f},
                      BeamCase{{"Wall"}, "Untagged", false, false, true, false, 8.0f},
                      BeamCase{{"EnemyOnLayer17"}, "Enemy", true, true, false, false, 500.0f},
                      BeamCase{{"EmptySpace"}, nullptr, false, false, false, false, 500.0f}),
    testing_support::CaseName());

class BeamRateTest : public TurretTest, public ::testing::WithParamInterface<int> {};

TEST_P(BeamRateTest, DealsTheSameDamagePerSecondAtAnyFrameRate) {
    game::SandboxItem& enemy = MakeUnit(Box("Enemy", "Enemy"));
    turret.Enter();
    turret.Shoot_Start();
    // The 0.1 s interval is 3 frames at 30 a second and 6 at 60, but 14.4 at 144, so hits cannot
    // always fall on a whole number of frames. The margin of one hit allows for that.
    Simulate(2.0f, 1.0f / static_cast<float>(GetParam()));

    // 90 per hit, one hit every 0.1 s: 1800 over two seconds, give or take one hit.
    const float dealt = kUnitHealth - enemy.currHealth;
    EXPECT_NEAR(dealt, 2.0f * beam.damage / beam.damageInterval, beam.damage);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, BeamRateTest, ::testing::Values(30, 60, 144));

TEST_F(TurretTest, ADamageIntervalOfZeroHitsEveryFrame) {
    game::SandboxItem& enemy = MakeUnit(Box("Enemy", "Enemy"));
    // With no interval to wait for, the frame sets the pace: ten frames give ten hits of 90, 900
    // in all, and not more than one hit in a frame.
    beam.damageInterval = 0.0f;
    turret.Enter();
    turret.Shoot_Start();
    Step(10);
    EXPECT_NEAR(kUnitHealth - enemy.currHealth, 10.0f * beam.damage, kTolerance);
}

}  // namespace
