#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/core/GameState.h"
#include "game/hud/GameCanvas.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/vehicles/BeamWeapon.h"
#include "game/vehicles/Turret.h"
#include "tests/scenes/game/vehicles/PlayVehicleTest.h"

namespace {

using engine::Vec3;

class PlayTurretTest : public testing_support::PlayVehicleTest {
protected:
    // Past the plaza's turret, in its line of fire, where a unit placed
    // from there stands between the turret and the crate beyond.
    static constexpr Vec3 kInFront{-3.0f, 0.01f, 14.0f};

    game::Turret& ManTurret() {
        WalkUpToTurret();
        EXPECT_TRUE(Shows(kEnter));
        Click(kEnter);
        game::Turret& turret = PlazaTurret();
        EXPECT_TRUE(turret.driving);
        return turret;
    }

    void HoldBeam(float seconds) {
        Press(kTurretFire);
        Simulate(seconds);
        Release();
    }

    game::BeamWeapon& Beam() { return *PlazaTurret().weapon; }
};

TEST_F(PlayTurretTest, TheBeamKillsAnEnemyAtTwoHitsASecondAndLeavesAlliesAndScenery) {
    PutPlayerAt(kInFront);
    engine::GameObject& enemy = PlaceAhead("Enemies", 0);
    game::Turret& turret = ManTurret();
    EXPECT_FALSE(Player().activeSelf());
    EXPECT_TRUE(Shows(kTurretControls));
    EXPECT_FALSE(Shows(kControls));
    EXPECT_TRUE(turret.active->activeSelf());
    EXPECT_FALSE(turret.disabled->activeSelf());
    EXPECT_EQ(engine::Camera::main()->gameObject().name(), "TurretCamera");

    // 90 a hit, one hit every half second: 10 left after the first.
    Press(kTurretFire);
    Simulate(0.2f);
    EXPECT_FLOAT_EQ(HealthOf(enemy), 10.0f);
    EXPECT_TRUE(Beam().shootEffect->gameObject().activeSelf());
    EXPECT_TRUE(Beam().hitEffect->gameObject().activeSelf());
    Simulate(0.5f);
    Release();
    EXPECT_FLOAT_EQ(HealthOf(enemy), -80.0f);
    Step();
    EXPECT_FALSE(Beam().shootEffect->gameObject().activeSelf());
    EXPECT_FALSE(Beam().hitEffect->gameObject().activeSelf());

    Simulate(2.5f);
    EXPECT_FALSE(enemy.activeSelf());
    EXPECT_TRUE(Sandbox().enemyItems.empty());

    // With the enemy gone the beam rests on the crate beyond: drawn to it,
    // the hit effect on it, and nothing hurt.
    HoldBeam(0.3f);
    const float toCrate = Beam().beamLine->points().at(1).z;
    EXPECT_GT(toCrate, 8.0f);
    EXPECT_LT(toCrate, 14.0f);
    EXPECT_NEAR(Beam().hitInfo.point.z, 21.0f, 0.2f);

    Click(kTurretExit);
    EXPECT_FALSE(turret.driving);
    EXPECT_TRUE(Shows(kControls));
    EXPECT_TRUE(Player().activeSelf());
    EXPECT_TRUE(turret.disabled->activeSelf());
    EXPECT_NEAR(PlayerPosition().z, turret.exitPoint->position().z, 0.05f);

    // An ally in the line of fire takes nothing. The character is back in
    // the volume at the exit point once the physics has seen it there.
    Simulate(0.1f);
    PutPlayerAt(kInFront);
    engine::GameObject& ally = PlaceAhead("Allies", 0);
    ManTurret();
    Press(kTurretFire);
    Simulate(1.2f);
    EXPECT_TRUE(Beam().hitEffect->gameObject().activeSelf());
    EXPECT_NEAR(Beam().hitInfo.point.z, ally.transform().position().z, 0.6f);
    Release();
    EXPECT_FLOAT_EQ(HealthOf(ally), 100.0f);
    EXPECT_EQ(Sandbox().allieItems.size(), 1u);
}

TEST_F(PlayTurretTest, TheLookPadTurnsTheGunAndLeavingLetsGoOfTheTurret) {
    game::Turret& turret = ManTurret();
    Press(kTurretLook, 2);
    DragBy({150.0f, 0.0f}, 15, 2);
    DragBy({0.0f, 100.0f}, 10, 2);
    Step();
    Release(2);
    EXPECT_GT(turret.horizontal->forward().x, 0.2f);
    EXPECT_GT(turret.vertical->forward().y, 0.1f);
    // The beam leaves along the turned barrel.
    Press(kTurretFire);
    Step(2);
    EXPECT_GT(Beam().ray.direction.x, 0.2f);
    Release();

    Click(kTurretExit);
    EXPECT_TRUE(Shows(kEnter));
    Walk({0.0f, -100.0f}, 1.5f);
    EXPECT_FALSE(Shows(kEnter));
    EXPECT_FALSE(State().vehicleEvents.AddedEvent);
    game::GameCanvas::Instance.in(world().services())->Event_Click("Enter");
    game::GameCanvas::Instance.in(world().services())->Event_Click("ShootDown");
    Step();
    EXPECT_FALSE(turret.driving);
    EXPECT_FALSE(Beam().shooting);
}

}  // namespace
