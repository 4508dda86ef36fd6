#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/hud/GameCanvas.h"
#include "game/player/Character.h"
#include "game/player/CrosshairTool.h"
#include "game/player/LookJoystick.h"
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

    // A placed ship unit: the unit's root, the ship on a child (at the
    // root's place) with a trigger volume 4 units wide around it and an exit
    // point 1.5 to its right. The exit point lies inside the volume, as the
    // scene must have it: the character switched off aboard leaves the
    // volume without a leave, so only stepping out of it from the exit point
    // lets go of the vehicle. Started and initialised.
    game::Ship& PlaceShip(const std::string& name, engine::Vec3 position);
    // A turret with its yaw and pitch pivots, beam gun, volume and an exit
    // point inside the volume, 1.5 behind it.
    game::Turret& PlaceTurret(const std::string& name, engine::Vec3 position);
    // The object and volume of the vehicle's trigger.
    game::TriggerTool& TriggerOf(engine::Component& vehicle);

    // Moves the character and runs a frame, so that volumes see it arrive or leave.
    void WalkTo(engine::Vec3 position);
    // Holds the ship's move stick at `direction` (each -1..1) with a finger.
    void HoldMoveStick(engine::Vec2 direction);
    // Drags a finger over the look pad (the ship's and the turret's) by
    // `pixelsPerFrame` every frame for `frames` frames, then lifts it.
    void DragLookPad(engine::Vec2 pixelsPerFrame, int frames);

    // The hub's vehicle events, which the world keeps across loads.
    game::VehicleEvents& Events() { return game::GameState::of(world().services()).vehicleEvents; }

    bool ControlShown(game::GAME_CONTROLS control) const;
    bool PopupShown(game::GAME_POPUPS popup) const;

    game::GameCanvas& canvas;
    game::Character& character;
    engine::GameObject& enterBtn;
    engine::GameObject& bsActive;
    engine::Slider& nitroMeter;
    engine::Text& shipHealth;
    game::CrosshairTool& crosshair;
    engine::Joystick& moveStick;
    game::LookJoystick& lookPad;
    // The character's death object; each copy made is counted.
    engine::Template deathObj;
    int deathObjectsMade = 0;
};

}  // namespace testing_support
