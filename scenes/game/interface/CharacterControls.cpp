/*
 * Lays out the touch controls used on foot and ties them to what they drive. The fire, placement
 * and weapon buttons run a closure that looks the character up at the moment of use, while the
 * menu and board buttons go to the hub. The builders write handles into the shared PlayInterface
 * and the hub it refers to, so the hub must be set before buildCharacterControls runs. That
 * function makes one panel, then the look pad, then the rest, because creation order decides which
 * control takes a touch.
 */
#include "scenes/game/interface/CharacterControls.h"

#include <functional>
#include <string>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/hud/GameCanvas.h"
#include "game/player/Character.h"
#include "game/player/EnergyTool.h"
#include "game/player/LookJoystick.h"
#include "game/services/SoundBank.h"
#include "scenes/Widgets.h"
#include "scenes/game/interface/HubCalls.h"
#include "scenes/game/interface/LookPad.h"
#include "scenes/game/interface/PlayInterface.h"
#include "scenes/game/interface/PlayWidgets.h"

namespace scenes {
namespace {

using engine::Vec2;

// Centre height of the top row. The 130-unit buttons sit 10 lower than the 110-unit ones so that
// their upper edges line up: 460 + 65 and 470 + 55 both give 525.
constexpr float kTopRow = 470.0f;
constexpr float kSmallButton = 110.0f;
constexpr float kWeaponButton = 130.0f;
constexpr engine::Color kGauge{0.36f, 0.82f, 1.0f, 0.9f};

// Runs `call` on the live character of `world` when the control is used; a
// control used with no character in the scene says so in the log and does nothing.
std::function<void()> onCharacter(const engine::World& world, std::string what,
                                  std::function<void(game::Character&)> call) {
    // The lookup happens on use, not while building, so a control can be built before the
    // character exists and follows a replacement. The world is held by reference and must outlive
    // the returned function; the name and the call are moved in and belong to it.
    return [&world, what = std::move(what), call = std::move(call)] {
        if (game::Character* character = game::Character::Instance.in(world.services())) {
            call(*character);
            return;
        }
        engine::Log::warning("no Character in the scene: " + what + " does nothing");
    };
}

// Slot 0 is the placement gun, 1 the main gun and 2 the other weapon, as weaponButtons passes
// them.
std::function<void()> switchWeapon(const engine::World& world, int slot) {
    return onCharacter(world, "weapon button " + std::to_string(slot),
                       [slot](game::Character& character) { character.Switch_Weapon(slot); });
}

// The fire and placement buttons on the look pad; the pad reports their
// presses, the character holds the state.
void fireControls(engine::World& world, game::LookJoystick& pad, PlayInterface& ui) {
    engine::RectTransform& fire = padButton(world, "Shoot_Btn", pad, {700.0f, -230.0f}, 220.0f,
                                            "Sprites/Buttons/Fire", "fire");
    engine::RectTransform& gravy = padButton(world, "Gravy_Btn", pad, {500.0f, -350.0f}, 160.0f,
                                             "Sprites/Buttons/Place", "place");
    pad.shoot_Btn = fire;
    pad.gravy_Btn = gravy;
    // Down and up listeners come in pairs that set and clear the same state. Without the up half
    // the character would never be told here that the button was let go.
    pad.shootDownEvent.addSetup(
        onCharacter(world, "the fire button", [](game::Character& c) { c.ShootState(true); }));
    pad.shootUpEvent.addSetup(
        onCharacter(world, "the fire button", [](game::Character& c) { c.ShootState(false); }));
    pad.gravyDownEvent.addSetup(
        onCharacter(world, "the placement button", [](game::Character& c) { c.GravyState(true); }));
    pad.gravyUpEvent.addSetup(onCharacter(world, "the placement button",
                                          [](game::Character& c) { c.GravyState(false); }));
    ui.fireButton = fire;
    ui.gravyButton = gravy;
    ui.hub->gravyBtn = gravy.gameObject();
}

// The jump and jetpack button over its fuel gauge.
void energyButton(engine::World& world, engine::RectTransform& set, PlayInterface& ui) {
    // Gauge and button share one centre. The gauge is made first and so lies beneath; at 200 units
    // against the button's 160 it shows as a band 20 units wide all round.
    const Vec2 position{850.0f, -60.0f};
    constexpr float gaugeSize = 200.0f;
    engine::RectTransform& gauge =
        element(world, "EnergyGauge", set, position, {gaugeSize, gaugeSize});
    engine::Image& fill = picture(gauge, "Sprites/Buttons/Round");
    fill.setColor(kGauge);
    // A filled image draws only a share of its sprite, here swept round the centre, so the gauge
    // can shrink as an arc without being resized.
    fill.setType(engine::Image::Type::Filled);
    fill.setFillMethod(engine::Image::FillMethod::Radial360);
    engine::RectTransform& button = iconControl(world, "Energy", set, position, 160.0f,
                                                "Sprites/Buttons/Jump", "jump", gaugeSize);
    auto& thrust = button.gameObject().addComponent<engine::SoundPlayer>();
    thrust.setClip(game::SoundBank::Instance().jetpack);
    thrust.setLoop(true);
    // The tool sits on the button's own object, where DesktopKeys looks for it when a key stands
    // in for a finger. It is handed the gauge and the looping sound; neither is driven from here.
    auto& energy = button.gameObject().addComponent<game::EnergyTool>();
    energy.fill = fill;
    energy.audioSource = thrust;
    ui.energyButton = button;
}

// The three buttons stand 150 units apart and are 130 wide, which leaves gaps of 20; the sandbox
// button at 800 carries on the same spacing.
void weaponButtons(engine::World& world, engine::RectTransform& set, PlayInterface& ui) {
    ui.placementGunButton =
        iconButton(world, "PlacementGun", set, {350.0f, kTopRow - 10.0f}, kWeaponButton,
                   "Sprites/Weapons/Placement", "placement_gun", switchWeapon(world, 0));
    engine::RectTransform& mainGun =
        iconButton(world, "MainGun", set, {500.0f, kTopRow - 10.0f}, kWeaponButton,
                   "Sprites/Weapons/Rifle", "main_gun", switchWeapon(world, 1));
    // A second listener beside the weapon switch, so one click both changes the weapon and reaches
    // the guide. The component is used without a check, which relies on iconButton having put a
    // Button on this object.
    mainGun.gameObject().getComponent<engine::Button>()->onClick.addSetup(
        guideClick(ui.guide, mainGun.gameObject()));
    ui.mainGunButton = mainGun;
    ui.otherWeaponButton =
        iconButton(world, "OtherWeapon", set, {650.0f, kTopRow - 10.0f}, kWeaponButton,
                   "Sprites/Weapons/Flamethrower", "other_weapon", switchWeapon(world, 2));

    // The weapon in hand and its ammunition, written by the character.
    engine::RectTransform& icon =
        element(world, "MainIcon", set, {60.0f, kTopRow}, {180.0f, 90.0f});
    ui.hub->mainIcon = picture(icon, "Sprites/Weapons/Rifle");
    engine::RectTransform& amount =
        element(world, "Amount", set, {200.0f, kTopRow}, {120.0f, 60.0f});
    ui.hub->amount = label(amount, 36);
}

void menuButtons(engine::World& world, engine::RectTransform& set, PlayInterface& ui) {
    // Far enough from the edge that the tutorial's hand at its lower-right
    // corner stays on the screen.
    engine::RectTransform& sandbox =
        iconButton(world, "Sandbox_Btn", set, {800.0f, kTopRow - 10.0f}, kWeaponButton,
                   "Sprites/Buttons/Sandbox", "sandbox", hubButton(ui.hub, "Sandbox"));
    sandbox.gameObject().getComponent<engine::Button>()->onClick.addSetup(
        guideClick(ui.guide, sandbox.gameObject()));
    ui.sandboxButton = sandbox;

    ui.settingButton =
        iconButton(world, "Setting", set, {-880.0f, kTopRow}, kSmallButton,
                   "Sprites/Buttons/Settings", "setting", hubButton(ui.hub, "Setting"));
    engine::RectTransform& erase =
        iconButton(world, "Erase", set, {-740.0f, kTopRow}, kSmallButton, "Sprites/Buttons/Erase",
                   "erase", hubButton(ui.hub, "Erase"));
    // Shown by the sandbox manager while the next erase needs a video.
    engine::RectTransform& video = element(world, "Video", erase, {40.0f, 40.0f}, {56.0f, 56.0f});
    picture(video, "Sprites/Badges/Video");
    // Being a child of the erase button, the badge moves and hides with it; its own active flag
    // only matters while that button shows.
    video.gameObject().setActive(false);
    ui.eraseButton = erase;
    ui.eraseVideo = video.gameObject();
}

}  // namespace

void buildCharacterControls(engine::World& world, engine::RectTransform& canvas,
                            PlayInterface& ui) {
    // Parent of the whole set, so switching this one object off hides every control built below
    // while leaving their own active flags as they were.
    engine::RectTransform& set = fullPanel(world, "CharacterControls", canvas);
    ui.characterControls = set.gameObject();

    // The pad first: everything drawn after it lies above it and takes its
    // own touches.
    game::LookJoystick& pad = lookPad(world, "CharacterLook", set);
    ui.characterLooked = pad;
    ui.hub->characterLooked = pad;
    fireControls(world, pad, ui);
    ui.moveJoystick = moveStick(world, "MoveJoystick", set);

    energyButton(world, set, ui);
    weaponButtons(world, set, ui);
    menuButtons(world, set, ui);
    ui.hub->health_Player = valueReadout(world, "Health", set, {-500.0f, kTopRow}, "health");

    engine::RectTransform& enter =
        iconButton(world, "Enter", set, {560.0f, 120.0f}, 150.0f, "Sprites/Buttons/Board", "board",
                   hubEvent(ui.hub, "Enter"));
    // Built hidden, unlike the other buttons of the set. Its handle goes to both the interface and
    // the hub, so it can be shown later without a search.
    enter.gameObject().setActive(false);
    ui.enterButton = enter;
    ui.hub->enterBtn = enter.gameObject();
}

}  // namespace scenes
