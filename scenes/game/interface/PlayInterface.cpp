/*
 * Assembles the play screen in one pass: it makes the canvas, the hub and the tutorial, has the
 * builders fill their handles in one shared PlayInterface, then hands those handles to the hub,
 * the keys and the pad. The order of calls matters because handles are copied as each step runs: a
 * control built after the hub's lists or the bindings would be absent from them. Keys and pad
 * buttons are bound to on-screen controls, not to game actions, so what a press does is set where
 * the control is built.
 */
#include "scenes/game/interface/PlayInterface.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/scene/World.h"
#include "engine/ui/PadControls.h"
#include "game/hud/GameCanvas.h"
#include "game/menus/GuideMgr.h"
#include "game/player/CrosshairTool.h"
#include "game/player/LookJoystick.h"
#include "game/services/SoundBank.h"
#include "scenes/Widgets.h"
#include "scenes/game/interface/CharacterControls.h"
#include "scenes/game/interface/DesktopKeys.h"
#include "scenes/game/interface/GuidePanels.h"
#include "scenes/game/interface/LayoutMode.h"
#include "scenes/game/interface/MouseFire.h"
#include "scenes/game/interface/PadLetGo.h"
#include "scenes/game/interface/PlayPopups.h"
#include "scenes/game/interface/PlayWidgets.h"
#include "scenes/game/interface/SandboxPopup.h"
#include "scenes/game/interface/SlotPopups.h"
#include "scenes/game/interface/VehicleControls.h"

namespace scenes {
namespace {

using engine::Key;

// The crosshair in the middle of the screen, above every control set: the
// ship rolls it with its hull.
void crosshair(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui) {
    engine::RectTransform& rect = element(world, "Crosshair", canvas, {0.0f, 0.0f}, {72.0f, 72.0f});
    // picture() takes the image out of touch tests, so the crosshair does not block the controls
    // beneath it.
    picture(rect, "Sprites/Crosshair");
    auto& tool = rect.gameObject().addComponent<game::CrosshairTool>();
    tool.line = rect.transform();
    ui.crosshair = tool;
    ui.hub->crosshair = tool;
}

void sounds(engine::World& world, game::GameCanvas& hub) {
    const game::SoundBank& bank = game::SoundBank::Instance();
    // The click's clip is kept on the hub and its player is left without one, while the popup
    // sound's player below gets its clip directly.
    hub.clip_Click = bank.click;
    hub.audio_Click = world.createObject("Click").addComponent<engine::SoundPlayer>();
    auto& popup = world.createObject("SandboxSound").addComponent<engine::SoundPlayer>();
    popup.setClip(bank.popup);
    hub.audio_Sandbox = popup;
}

// Turns an unset control into an empty object handle instead of reading through it, so the binding
// tables can list a control that was not built.
engine::Handle<engine::GameObject> objectOf(const engine::Handle<engine::RectTransform>& rect) {
    return rect ? engine::Handle<engine::GameObject>(rect->gameObject())
                : engine::Handle<engine::GameObject>();
}

// The keys of a desktop, each standing in for a finger on its controls.
void desktopKeys(engine::GameObject& object, const PlayInterface& ui) {
    auto& keys = object.addComponent<DesktopKeys>();
    // Z stands in three rows told apart by their chord: alone it rolls left, with Ctrl it undoes,
    // with Ctrl and Shift it redoes. The rows hold copies, so a handle filled in `ui` later is not
    // seen.
    keys.bindings = {
        {Key::Space, {objectOf(ui.energyButton), objectOf(ui.nitroButton)}},
        {Key::Digit1, {objectOf(ui.placementGunButton)}},
        {Key::Digit2, {objectOf(ui.mainGunButton)}},
        {Key::Digit3, {objectOf(ui.otherWeaponButton)}},
        {Key::Tab, {objectOf(ui.closeButton), objectOf(ui.sandboxButton)}},
        {Key::E,
         {objectOf(ui.enterButton), objectOf(ui.shipExitButton), objectOf(ui.turretExitButton)}},
        {Key::Escape, {objectOf(ui.settingCloseButton), objectOf(ui.settingButton)}},
        {Key::Z, {objectOf(ui.rollLeftButton)}},
        {Key::Z, {objectOf(ui.undoButton)}, DesktopKeys::Chord::Ctrl},
        {Key::Y, {objectOf(ui.redoButton)}, DesktopKeys::Chord::Ctrl},
        {Key::Z, {objectOf(ui.redoButton)}, DesktopKeys::Chord::CtrlShift},
        {Key::X, {objectOf(ui.rollRightButton)}},
        // Shift boosts as it sprints in most desktop games.
        {Key::LeftShift, {objectOf(ui.nitroButton)}},
        {Key::RightShift, {objectOf(ui.nitroButton)}},
    };
    if (ui.guide) {
        // Read once, so a mask assigned to the guide after this point would not reach the keys.
        keys.mask = ui.guide->mask;
    }
}

// A game pad's buttons, each standing in for a finger on its controls, and
// its d-pad walking the controls of the popups, each a focus scope.
void padButtons(engine::World& world, engine::RectTransform& canvas, const PlayInterface& ui) {
    using engine::PadButton;
    auto& pad = canvas.gameObject().addComponent<engine::PadControls>();
    // RightTrigger lists the fire buttons of the character, the ship and the turret, so a further
    // control set with its own fire button needs adding here.
    pad.bindings = {
        {PadButton::A, {objectOf(ui.energyButton), objectOf(ui.nitroButton)}},
        {PadButton::B,
         {objectOf(ui.enterButton), objectOf(ui.shipExitButton), objectOf(ui.turretExitButton)}},
        {PadButton::RightTrigger,
         {objectOf(ui.fireButton), objectOf(ui.shipFireButton), objectOf(ui.turretFireButton)}},
        {PadButton::LeftTrigger, {objectOf(ui.gravyButton)}},
        {PadButton::LeftShoulder, {objectOf(ui.rollLeftButton)}},
        {PadButton::RightShoulder, {objectOf(ui.rollRightButton)}},
        {PadButton::DpadLeft, {objectOf(ui.placementGunButton)}},
        {PadButton::DpadUp, {objectOf(ui.mainGunButton)}},
        {PadButton::DpadRight, {objectOf(ui.otherWeaponButton)}},
        {PadButton::Y, {objectOf(ui.closeButton), objectOf(ui.sandboxButton)}},
        {PadButton::X, {objectOf(ui.eraseButton)}},
        {PadButton::Start, {objectOf(ui.settingCloseButton), objectOf(ui.settingButton)}},
        {PadButton::Back, {objectOf(ui.undoButton)}},
        {PadButton::RightStick, {objectOf(ui.redoButton)}},
    };
    pad.highlight = padHighlight(world, canvas);
}

// What each look pad does beyond the pad itself: the left mouse button is
// a desktop's fire button, and a pad hidden while held lets go.
void lookPadExtras(const PlayInterface& ui) {
    for (const auto& pad : {ui.characterLooked, ui.shipLooked, ui.turretLooked}) {
        if (pad) {
            pad->gameObject().addComponent<MouseFire>();
            pad->gameObject().addComponent<PadLetGo>();
        }
    }
}

}  // namespace

// `ui` is a local returned by value, so a click handler that outlives this call has to copy
// handles out of it and not keep a reference to it.
PlayInterface buildPlayInterface(engine::World& world) {
    PlayInterface ui;
    engine::RectTransform& canvas = screenCanvas(world, "GameCanvas");
    game::GameCanvas& hub = canvas.gameObject().addComponent<game::GameCanvas>();
    ui.hub = hub;
    // The tutorial exists before the controls that report to it.
    ui.guide = world.createObject("GuideMgr").addComponent<game::GuideMgr>();

    buildCharacterControls(world, canvas, ui);
    buildShipControls(world, canvas, ui);
    buildTurretControls(world, canvas, ui);
    // Comes after the control sets, which it has to lie above.
    crosshair(world, canvas, ui);
    // Comes before the settings popup, whose layout button copies ui.layoutEditor while it is
    // built; with the handle still empty, that button would only close the settings.
    buildLayoutMode(world, canvas, ui);
    buildSettingsPopup(world, canvas, ui);
    buildSandboxPopup(world, canvas, ui);
    buildDeathPopup(world, canvas, ui);
    buildSlotPopups(world, canvas, ui);
    buildGuidePanels(world, ui);

    hub.controls = {ui.characterControls, ui.shipControls, ui.turretControls};
    hub.popups = {ui.settingsPopup, ui.sandboxPopup, ui.deathPopup};
    sounds(world, hub);
    desktopKeys(canvas.gameObject(), ui);
    padButtons(world, canvas, ui);
    lookPadExtras(ui);
    return ui;
}

}  // namespace scenes
