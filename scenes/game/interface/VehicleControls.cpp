/*
 * Builds the on-screen controls for flying a ship and for manning a turret, each set under one
 * full-size panel that can be shown or hidden as a whole. The buttons do not act on a vehicle:
 * they raise named events through the hub. Each builder stores what it makes in PlayInterface and
 * hands the hub the parts it reads or updates, so `ui.hub` must be set before either builder is
 * called.
 */
#include "scenes/game/interface/VehicleControls.h"

#include "engine/scene/World.h"
#include "game/hud/GameCanvas.h"
#include "game/player/LookJoystick.h"
#include "scenes/Widgets.h"
#include "scenes/game/interface/HubCalls.h"
#include "scenes/game/interface/LookPad.h"
#include "scenes/game/interface/PlayInterface.h"
#include "scenes/game/interface/PlayWidgets.h"

namespace scenes {
namespace {

using engine::Vec2;

// Shared by the ship and the turret, as is the exit's place, so both buttons stay put from one
// vehicle to the other.
constexpr Vec2 kFire{700.0f, -230.0f};
constexpr Vec2 kExit{875.0f, 460.0f};
constexpr float kExitSize = 130.0f;
constexpr engine::Color kTrack{0.1f, 0.12f, 0.2f, 0.8f};
constexpr engine::Color kBoost{1.0f, 0.55f, 0.15f, 1.0f};

// The look pad of a vehicle with its fire button, which raises "ShootDown"
// and "ShootUp".
game::LookJoystick& firingPad(engine::World& world, std::string name, std::string fireName,
                              engine::RectTransform& set, PlayInterface& ui,
                              engine::Handle<engine::RectTransform>& fireButton) {
    // `name` and `fireName` are moved from and must not be read again below.
    game::LookJoystick& pad = lookPad(world, std::move(name), set);
    engine::RectTransform& fire =
        padButton(world, std::move(fireName), pad, kFire, 220.0f, "Sprites/Buttons/Fire", "fire");
    // The pad is told which button fires, and the two events are those of the pad, not of the
    // button.
    pad.shoot_Btn = fire;
    pad.shootDownEvent.addSetup(hubEvent(ui.hub, "ShootDown"));
    pad.shootUpEvent.addSetup(hubEvent(ui.hub, "ShootUp"));
    // An output for the caller: the ship and the turret each pass their own field of
    // PlayInterface.
    fireButton = fire;
    return pad;
}

// A button held down that raises `event` + "Down" and `event` + "Up".
engine::RectTransform& eventHold(engine::World& world, std::string name, engine::RectTransform& set,
                                 Vec2 position, float size, std::string_view sprite,
                                 std::string captionKey, const std::string& event,
                                 PlayInterface& ui) {
    // "RotateLeft" becomes "RotateLeftDown" on press and "RotateLeftUp" on release. The hub has to
    // know both names, and a misspelt one is not caught when compiling.
    return holdButton(world, std::move(name), set, position, size, sprite, std::move(captionKey),
                      hubEvent(ui.hub, event + "Down"), hubEvent(ui.hub, event + "Up"));
}

// The boost button and its gauge, shown by a ship that has a boost.
void boost(engine::World& world, engine::RectTransform& set, PlayInterface& ui) {
    // The button and the gauge share one group so that a single switch shows or hides both.
    engine::RectTransform& group = fullPanel(world, "Boost", set);
    ui.nitroButton = eventHold(world, "Nitro", group, {850.0f, -60.0f}, 160.0f,
                               "Sprites/Buttons/Nitro", "boost", "Nitro", ui);

    engine::RectTransform& gauge =
        element(world, "NitroGauge", group, {850.0f, 90.0f}, {200.0f, 24.0f});
    coloured(gauge, kTrack).setRaycastTarget(false);
    engine::RectTransform& fill = fullPanel(world, "Fill", gauge);
    coloured(fill, kBoost).setRaycastTarget(false);
    // The slider serves as a gauge only: it takes no input, its fill starts full at 1, and the hub
    // moves it through `nitro`.
    auto& slider = gauge.gameObject().addComponent<engine::Slider>();
    slider.setFillRect(&fill);
    slider.setInteractable(false);
    slider.setValue(1.0f);
    ui.hub->nitro = slider;
    // The hub gets the whole group to switch on. It starts hidden, so a ship without a boost needs
    // no extra step.
    ui.hub->bsActive = group.gameObject();
    group.gameObject().setActive(false);
}

}  // namespace

void buildShipControls(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui) {
    engine::RectTransform& set = fullPanel(world, "ShipControls", canvas);
    ui.shipControls = set.gameObject();

    game::LookJoystick& pad = firingPad(world, "ShipLook", "ShipFire", set, ui, ui.shipFireButton);
    // The look pad and the move stick are each stored twice, for the interface and for the hub.
    // Replacing one means setting both fields.
    ui.shipLooked = pad;
    ui.hub->shipLooked = pad;
    engine::Joystick& stick = moveStick(world, "ShipMovement", set);
    ui.shipJoystick = stick;
    ui.hub->shipMovement = stick;

    ui.rollLeftButton = eventHold(world, "RotateLeft", set, {-800.0f, 60.0f}, 130.0f,
                                  "Sprites/Buttons/RollLeft", "roll_left", "RotateLeft", ui);
    ui.rollRightButton = eventHold(world, "RotateRight", set, {-480.0f, 60.0f}, 130.0f,
                                   "Sprites/Buttons/RollRight", "roll_right", "RotateRight", ui);
    boost(world, set, ui);

    // Leaving is one event on a click, unlike the held buttons with their pair.
    ui.shipExitButton = iconButton(world, "ShipExit", set, kExit, kExitSize,
                                   "Sprites/Buttons/Leave", "leave", hubEvent(ui.hub, "Exit"));
    ui.hub->health_Ship = valueReadout(world, "ShipHealth", set, {-500.0f, 470.0f}, "ship_health");
}

// The turret has no move stick, roll, boost or health readout, so only the look pad goes to the
// hub.
void buildTurretControls(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui) {
    engine::RectTransform& set = fullPanel(world, "TurretControls", canvas);
    ui.turretControls = set.gameObject();

    game::LookJoystick& pad =
        firingPad(world, "TurretLook", "TurretFire", set, ui, ui.turretFireButton);
    ui.turretLooked = pad;
    ui.hub->turretLooked = pad;
    ui.turretExitButton = iconButton(world, "TurretExit", set, kExit, kExitSize,
                                     "Sprites/Buttons/Leave", "leave", hubEvent(ui.hub, "Exit"));
}

}  // namespace scenes
