/*
 * Follows fire from the flame in flight to the burning area it leaves and to the units and the
 * character that area harms, and also checks the effects that return to the pool by themselves.
 * Flames and areas come from the pool; a flame flies after Init, while an area burns from the
 * moment it is taken out. Time is simulated in slices around each limit, so that one check falls
 * just before it and the next just after.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "engine/audio/SoundPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/DataMgr.h"
#include "game/core/PoolMgr.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/FireBullet.h"
#include "game/weapons/FireField.h"
#include "tests/game/weapons/WeaponsTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::FireBullet;
using game::FireField;
using game::PoolMgr;

// Flames fired along +X at targets standing at x = 3, and the burning areas they leave.
class FireTest : public testing_support::WeaponsTest {
protected:
    static constexpr float kTargetX = 3.0f;

    // A flame is launched without a speed or range: both are its own. Its speed comes to 20 units
    // per second, as the distances in the range test show.
    FireBullet& Fire(float lane) {
        GameObject& shot = PoolMgr::Instance(world()).Get(
            flame, Vec3(0.0f, 0.0f, lane), engine::quatLookRotation(Vec3(1.0f, 0.0f, 0.0f)));
        FireBullet& launched = *shot.getComponent<FireBullet>();
        launched.Init();
        return launched;
    }

    const engine::Template field{
        "Field", [](GameObject& root) {
            root.addComponent<engine::BoxCollider>(Vec3(2.0f, 0.5f, 2.0f)).setTrigger(true);
            root.addComponent<FireField>();
        }};
    // The builder reads the area template through the fixture when a flame is built. Gravity is
    // off so that the flame stays level in its lane.
    const engine::Template flame{"Flame", [this](GameObject& root) {
                                     root.addComponent<engine::SphereCollider>(0.1f);
                                     root.addComponent<engine::Rigidbody>().setUseGravity(false);
                                     root.addComponent<FireBullet>().field = field;
                                 }};
};

// Each target has the same box shape, so only the tag, the unit component and its flammable flag
// can account for the difference in outcome.
TEST_F(FireTest, AFlameSetsAFlammableUnitAlightAndLeavesABurningAreaOnAnythingElse) {
    struct Case {
        const char* tag;
        bool unit;
        bool flammable;
        // The area's forward axis; none is left on a flammable unit.
        Vec3 facing;
    };
    // Only "Concrete" lays the area against the surface that was hit; on the unit that does not
    // burn and on the untagged block it faces up, although the flame struck an upright side.
    const Case cases[] = {
        {"Enemy", true, true, Vec3(0.0f)},
        {"Enemy", true, false, engine::kVec3Up},
        // The wall's face looks back along the flame's path.
        {"Concrete", false, false, Vec3(-1.0f, 0.0f, 0.0f)},
        {"Untagged", false, false, engine::kVec3Up},
    };
    float lane = 0.0f;
    std::vector<FireBullet*> flames;
    std::vector<game::SandboxItem*> units;
    for (const Case& c : cases) {
        GameObject& target = Block(std::string("Target ") + c.tag, c.tag,
                                   Vec3(kTargetX, 0.0f, lane), Vec3(0.3f, 2.0f, 2.0f));
        game::SandboxItem* unit = c.unit ? &target.addComponent<game::SandboxItem>() : nullptr;
        if (unit) {
            unit->flammable = c.flammable;
        }
        // Null for targets that are not units, so that the index stays the same in the cases,
        // flames and units.
        units.push_back(unit);
        flames.push_back(&Fire(lane));
        lane += 10.0f;
    }
    // The near face at 2.85 is reached after about 0.14 seconds.
    Simulate(0.3f);

    lane = 0.0f;
    for (size_t i = 0; i < flames.size(); ++i, lane += 10.0f) {
        const Case& c = cases[i];
        const std::string what = std::string(c.tag) + (c.flammable ? ", flammable" : "");
        EXPECT_FALSE(flames[i]->inited) << what;
        EXPECT_FALSE(flames[i]->gameObject().activeSelf()) << what;
        GameObject* area = ActiveCopyNear("Field", Vec3(kTargetX, 0.0f, lane), 0.5f);
        if (units[i]) {
            // Equality checks both directions: the flammable unit must burn, and the other one
            // must not.
            EXPECT_EQ(units[i]->flaming, c.flammable) << what;
        }
        if (c.flammable) {
            EXPECT_EQ(area, nullptr) << what;
            continue;
        }
        ASSERT_NE(area, nullptr) << what;
        // Both are unit vectors, so a tiny distance between them means the same direction, with
        // room for rounding in the rotation.
        EXPECT_LT(glm::distance(area->transform().forward(), c.facing), 1e-3f) << what;
    }
}

// There is no target, so distance alone ends the flight. The two slices stop at 7.6 and 8.8 units,
// on either side of the limit of 8, and no burning area may be left.
TEST_F(FireTest, AFlameGoesBackBeyondEightUnits) {
    FireBullet& shot = Fire(0.0f);
    Simulate(0.38f, kPhysicsStep);  // 7.6 units
    EXPECT_TRUE(shot.inited);
    Simulate(0.06f, kPhysicsStep);  // 8.8 units
    EXPECT_FALSE(shot.inited);
    EXPECT_FALSE(shot.gameObject().activeSelf());
    EXPECT_EQ(ActiveCopy("Field"), nullptr);
}

TEST_F(FireTest, ABurningAreaLastsFiveSecondsOfPhysicsTime) {
    GameObject& area = PoolMgr::Instance(world()).Get(field, Vec3(0.0f, -50.0f, 0.0f));
    FireField& burning = *area.getComponent<FireField>();
    Simulate(4.9f, kPhysicsStep);
    EXPECT_TRUE(area.activeSelf());
    // Brings the total to 5.02 seconds.
    Simulate(0.12f, kPhysicsStep);
    EXPECT_FALSE(area.activeSelf());
    // The pool hands the same object out again, and an elapsed time left at 5 would end its next
    // use at once.
    EXPECT_EQ(burning.duration, 0.0f) << "ready for its next use";
}

// A kinematic walker the test moves in and out of burning areas.
GameObject& Walker(engine::World& world, const char* name, const char* tag) {
    GameObject& walker = world.createObject(name);
    walker.setTag(tag);
    // Starts high above the areas, so that moving it down later counts as entering one.
    walker.transform().setPosition(Vec3(0.0f, 50.0f, 0.0f));
    walker.addComponent<engine::BoxCollider>(Vec3(0.5f));
    walker.addComponent<engine::Rigidbody>().setKinematic(true);
    return walker;
}

// The areas are taken out two seconds apart, so that the first expires while the character stands
// in the second. The end of any area puts the character out, even one it has already left.
TEST_F(FireTest, TheCharacterBurnsInAnAreaUntilItLeavesOrAnyAreaExpires) {
    GameObject& player = Walker(world(), "Player", "Player");
    game::Character& character = player.addComponent<game::Character>();
    GameObject& first = PoolMgr::Instance(world()).Get(field, Vec3(0.0f));
    Step();
    // Each call also advances the world by the given time, so the calls add to the ages of the
    // areas.
    const auto burnsOver = [&](float seconds) {
        const float before = character.health;
        Simulate(seconds, kPhysicsStep);
        return character.health < before;
    };
    player.transform().setPosition(Vec3(0.0f));
    EXPECT_TRUE(burnsOver(1.0f)) << "inside the first area";
    player.transform().setPosition(Vec3(0.0f, 50.0f, 0.0f));
    EXPECT_FALSE(burnsOver(1.0f)) << "after leaving it";

    PoolMgr::Instance(world()).Get(field, Vec3(10.0f, 0.0f, 0.0f));
    player.transform().setPosition(Vec3(10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(burnsOver(2.0f)) << "inside the second area";
    // The first area is now 5.1 seconds old and gone, the second only 3.1. The second still burns
    // through the last second checked below, with the character inside it, yet the health no
    // longer falls.
    Simulate(1.1f, kPhysicsStep);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(burnsOver(1.0f)) << "the first area's end puts the character out";
}

TEST_F(FireTest, AFlammableUnitEnteringAnAreaCatchesFireAndOthersDoNot) {
    PoolMgr::Instance(world()).Get(field, Vec3(0.0f));
    game::SandboxItem& dry = Walker(world(), "Dry", "Enemy").addComponent<game::SandboxItem>();
    dry.flammable = true;
    // Left with its default flag, which the last check needs to mean not flammable.
    game::SandboxItem& wet = Walker(world(), "Wet", "Enemy").addComponent<game::SandboxItem>();
    // A frame outside the area first, so that both units enter it and do not begin inside.
    Step();
    for (game::SandboxItem* unit : {&dry, &wet}) {
        unit->transform().setPosition(Vec3(0.0f));
    }
    PhysicsSteps(2);
    EXPECT_TRUE(dry.flaming);
    EXPECT_FALSE(wet.flaming);
}

// The checks fall at 0.45 and 0.55 seconds, around the delay of 0.5.
TEST_F(FireTest, AnEffectGoesBackToThePoolAfterItsDelay) {
    const engine::Template spark = EffectTemplate("Spark", 0.5f);
    GameObject& effect = PoolMgr::Instance(world()).Get(spark);
    Simulate(0.45f);
    EXPECT_TRUE(effect.activeSelf());
    Simulate(0.1f);
    EXPECT_FALSE(effect.activeSelf());
    // Getting the same object back proves that it was returned to the pool and not merely switched
    // off.
    EXPECT_EQ(&PoolMgr::Instance(world()).Get(spark), &effect);
}

TEST_F(FireTest, AnEffectSoundsAtTheStoredLoudnessAndNotAtAll) {
    const engine::Template boom("Boom", [](GameObject& root) {
        game::Explosion& effect = root.addComponent<game::Explosion>();
        effect.audioSource = &AddSound(root);
    });
    for (const int volume : {0, 50, 100}) {
        // Stored before the effect is taken out, since the effect sounds within its first frame.
        // The setting is a percentage: 50 gives a loudness of 0.5, and 0 means the sound is not
        // started at all.
        game::DataMgr::Volume(world().services(), volume);
        GameObject& effect = PoolMgr::Instance(world()).Get(boom);
        Step();
        engine::SoundPlayer& sound = *effect.getComponent<engine::SoundPlayer>();
        EXPECT_EQ(sound.isPlaying(), volume > 0) << "Volume " << volume;
        if (volume > 0) {
            EXPECT_FLOAT_EQ(sound.volume(), volume / 100.0f);
        }
        // Returned so that the next volume can be tried on a used effect, which must take up the
        // new setting.
        PoolMgr::Instance(world()).Push(effect);
    }
}

}  // namespace
