#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "tests/scenes/game/PlaySceneTest.h"

namespace game {
class SandboxItem;
class Ship;
class Turret;
}  // namespace game

namespace testing_support {

// The play scene with the vehicles in reach: ships placed from the picker,
// the plaza's turret, and the controls of both by their paths.
class PlayVehicleTest : public PlaySceneTest {
protected:
    static constexpr std::string_view kEnter = "GameCanvas/CharacterControls/Enter";
    static constexpr std::string_view kShipControls = "GameCanvas/ShipControls";
    static constexpr std::string_view kShipStick = "GameCanvas/ShipControls/ShipMovement";
    static constexpr std::string_view kShipLook = "GameCanvas/ShipControls/ShipLook";
    static constexpr std::string_view kShipFire = "GameCanvas/ShipControls/ShipLook/ShipFire";
    static constexpr std::string_view kRollLeft = "GameCanvas/ShipControls/RotateLeft";
    static constexpr std::string_view kRollRight = "GameCanvas/ShipControls/RotateRight";
    static constexpr std::string_view kBoost = "GameCanvas/ShipControls/Boost";
    static constexpr std::string_view kNitro = "GameCanvas/ShipControls/Boost/Nitro";
    static constexpr std::string_view kNitroGauge = "GameCanvas/ShipControls/Boost/NitroGauge";
    static constexpr std::string_view kShipExit = "GameCanvas/ShipControls/ShipExit";
    static constexpr std::string_view kTurretControls = "GameCanvas/TurretControls";
    static constexpr std::string_view kTurretLook = "GameCanvas/TurretControls/TurretLook";
    static constexpr std::string_view kTurretFire =
        "GameCanvas/TurretControls/TurretLook/TurretFire";
    static constexpr std::string_view kTurretExit = "GameCanvas/TurretControls/TurretExit";

    void SetUp() override;

    // Picks the page's entry and places it a few metres ahead with one shot
    // of the placement gun; the unit placed.
    engine::GameObject& PlaceAhead(std::string_view page, int index);
    // The fighter, placed ahead: its unit's flying child.
    game::Ship& PlaceFighter();
    // Puts the character at `position`, facing +Z as at the spawn point.
    void PutPlayerAt(engine::Vec3 position);
    // Walks from in front of the plaza's turret into its volume.
    void WalkUpToTurret();
    game::Turret& PlazaTurret();
    // A unit's health as the unit keeps it.
    static float HealthOf(const engine::GameObject& unit);
    // The ship's boost meter as the gauge shows it.
    float NitroShown();
};

}  // namespace testing_support
