#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "game/core/canvas/GameCanvas.h"
#include "game/player/Character.h"
#include "game/player/CrosshairTool.h"
#include "game/vehicles/Ship.h"
#include "game/vehicles/TriggerTool.h"
#include "game/vehicles/Turret.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// A play scene cut down to what vehicles touch: the hub with its three
// control sets, three popups, board button, boost meter, crosshair and the
// ship's move stick; the character (tagged "Player", with a small kinematic
// box so that vehicle volumes notice it); the pool and the settings store.
class VehicleTest : public EngineTest {
protected:
    VehicleTest();
    ~VehicleTest() override;

    // A placed ship unit: the unit's root, the ship on a child (at the
    // root's place) with an exit point 5 to its right, and a trigger volume
    // 4 units wide around it. Started and initialised.
    game::Ship& PlaceShip(const std::string& name, engine::Vec3 position);
    // A turret with its yaw and pitch pivots, beam gun, exit point and volume.
    game::Turret& PlaceTurret(const std::string& name, engine::Vec3 position);
    // The object and volume of the vehicle's trigger.
    game::TriggerTool& TriggerOf(engine::Component& vehicle);

    // Moves the character and runs a frame, so that volumes see it arrive or leave.
    void WalkTo(engine::Vec3 position);
    // Holds the ship's move stick at `direction` (each -1..1) with a finger.
    void HoldMoveStick(engine::Vec2 direction);

    bool ControlShown(game::GAME_CONTROLS control) const;
    bool PopupShown(game::GAME_POPUPS popup) const;

    game::GameCanvas& canvas;
    game::Character& character;
    engine::GameObject& enterBtn;
    engine::GameObject& bsActive;
    engine::Slider& nitroMeter;
    game::CrosshairTool& crosshair;
    engine::Joystick& moveStick;
    // The character's death object; each copy made is counted.
    engine::Template deathObj;
    int deathObjectsMade = 0;
};

}  // namespace testing_support
