#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class World;
}

namespace game {
class GameCanvas;
class GuideMgr;
class LookJoystick;
class CrosshairTool;
class LayoutEditor;
class SlotPanel;
}  // namespace game

namespace scenes {

// The play scene's interface as the rest of the scene set-up reaches it:
// the hub with its control sets and popups, the look pads the camera rig
// and the vehicles read, and the controls the tutorial points at.
struct PlayInterface {
    engine::Handle<game::GameCanvas> hub;
    engine::Handle<game::GuideMgr> guide;

    // The three control sets and the three popups, as the hub lists them.
    engine::Handle<engine::GameObject> characterControls, shipControls, turretControls;
    engine::Handle<engine::GameObject> settingsPopup, sandboxPopup, deathPopup;

    engine::Handle<engine::Joystick> moveJoystick;
    engine::Handle<engine::Joystick> shipJoystick;
    engine::Handle<game::LookJoystick> characterLooked, shipLooked, turretLooked;
    engine::Handle<game::CrosshairTool> crosshair;
    // The layout mode, where a player moves and sizes the controls.
    engine::Handle<game::LayoutEditor> layoutEditor;

    // The badge on the erase button while an erase needs a rewarded video.
    engine::Handle<engine::GameObject> eraseVideo;

    // Controls by what they do.
    engine::Handle<engine::RectTransform> sandboxButton, settingButton, eraseButton;
    engine::Handle<engine::RectTransform> undoButton, redoButton;
    engine::Handle<engine::RectTransform> fireButton, gravyButton, energyButton, enterButton;
    engine::Handle<engine::RectTransform> placementGunButton, mainGunButton, otherWeaponButton;
    engine::Handle<engine::RectTransform> shipFireButton, rollLeftButton, rollRightButton;
    engine::Handle<engine::RectTransform> nitroButton, shipExitButton;
    engine::Handle<engine::RectTransform> turretFireButton, turretExitButton;
    engine::Handle<engine::RectTransform> paperTab, alliesTab, selectItem, closeButton;
    engine::Handle<engine::RectTransform> settingCloseButton, respawnButton, homeButton;

    // The panel of kept sandboxes, and the offer of a stopped run's sandbox.
    engine::Handle<game::SlotPanel> slotPanel;
    engine::Handle<engine::GameObject> resumeOffer;

    // The tutorial's tip panels, one per step.
    std::vector<engine::Handle<engine::GameObject>> guideTips;
};

// Builds the whole interface of the play scene: canvas, hub, control sets,
// popups, tutorial panels and the desktop keys.
PlayInterface buildPlayInterface(engine::World& world);

}  // namespace scenes
