/*
 * Gathers the play screen's movable controls into a ControlLayout on the canvas, then builds the
 * layer on which a LayoutEditor moves them. The set index ties the parts together: 0 is the
 * character, 1 the ship and 2 the turret, in the movable lists, the pads, the editor's sets and
 * the numbers the tabs pass to ShowSet. Handles are copied out of `ui` once, while building, so
 * its controls must be filled in beforehand. The layer is left inactive, and `ui.layoutEditor`
 * hands its editor on.
 */
#include "scenes/game/interface/LayoutMode.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "game/hud/ControlLayout.h"
#include "game/hud/LayoutEditor.h"
#include "game/hud/LayoutPick.h"
#include "game/player/LookJoystick.h"
#include "scenes/Widgets.h"
#include "scenes/game/interface/PlayInterface.h"

namespace scenes {
namespace {

using engine::Vec2;
using Control = game::ControlLayout::Control;

// At 0.3 alpha the controls under the layer stay visible while they are moved.
constexpr engine::Color kLayer{0.0f, 0.0f, 0.0f, 0.3f};
constexpr Vec2 kTab{240.0f, 90.0f};
constexpr float kTabRow = 90.0f;
constexpr float kActionRow = -20.0f;
constexpr Vec2 kSizeButton{90.0f, 80.0f};
constexpr float kSizeStep = game::LayoutEditor::kSizeStep;

// The rectangle of a stick's or a pad's object; none without the object.
template <typename Component>
engine::Handle<engine::RectTransform> rectOf(const engine::Handle<Component>& component) {
    // The `template` keyword is needed because the object's type depends on the parameter; without
    // it the `<` would be read as less-than.
    return component ? engine::Handle<engine::RectTransform>(
                           component->gameObject().template getComponent<engine::RectTransform>())
                     : engine::Handle<engine::RectTransform>();
}

// The element named `name` beside `rect` under the same parent; none when
// there is no such element.
engine::Handle<engine::RectTransform> besides(const engine::Handle<engine::RectTransform>& rect,
                                              std::string_view name) {
    const engine::Transform* parent = rect ? rect->transform().parent() : nullptr;
    if (parent) {
        // Only direct children are searched, and the first one with the name wins.
        for (engine::Transform* child : parent->children()) {
            if (child->gameObject().name() == name) {
                return child->gameObject().getComponent<engine::RectTransform>();
            }
        }
    }
    return {};
}

// One list for each set, in the order the tabs number them. A control's last field names the
// elements that belong with it: the gauges beside Energy and Nitro are separate objects, looked up
// by name, so renaming a gauge where it is built leaves an empty handle here without any error.
std::vector<std::vector<Control>> movableControls(const PlayInterface& ui) {
    std::vector<Control> character = {
        {"MoveJoystick", rectOf(ui.moveJoystick), {}},
        {"Shoot_Btn", ui.fireButton, {}},
        {"Gravy_Btn", ui.gravyButton, {}},
        {"Energy", ui.energyButton, {besides(ui.energyButton, "EnergyGauge")}},
        {"PlacementGun", ui.placementGunButton, {}},
        {"MainGun", ui.mainGunButton, {}},
        {"OtherWeapon", ui.otherWeaponButton, {}},
        {"Sandbox_Btn", ui.sandboxButton, {}},
        {"Setting", ui.settingButton, {}},
        {"Erase", ui.eraseButton, {}},
        {"Undo", ui.undoButton, {}},
        {"Redo", ui.redoButton, {}},
        {"Enter", ui.enterButton, {}},
    };
    std::vector<Control> ship = {
        {"ShipMovement", rectOf(ui.shipJoystick), {}},
        {"ShipFire", ui.shipFireButton, {}},
        {"RotateLeft", ui.rollLeftButton, {}},
        {"RotateRight", ui.rollRightButton, {}},
        {"Nitro", ui.nitroButton, {besides(ui.nitroButton, "NitroGauge")}},
        {"ShipExit", ui.shipExitButton, {}},
    };
    std::vector<Control> turret = {
        {"TurretFire", ui.turretFireButton, {}},
        {"TurretExit", ui.turretExitButton, {}},
    };
    return {character, ship, turret};
}

// A button of the layer that runs `call` on the editor.
void editorButton(engine::World& world, std::string name, engine::RectTransform& parent, Vec2 at,
                  Vec2 size, std::string key, game::LayoutEditor& editor,
                  void (*call)(game::LayoutEditor&)) {
    // The editor is held by handle, so a press after it is gone does nothing. `call` is a plain
    // function pointer, so the lambdas passed in must capture nothing; what they need comes in as
    // their argument or is a constant.
    textButton(world, std::move(name), parent, at, size, std::move(key))
        .onClick.addSetup([editor = engine::Handle<game::LayoutEditor>(editor), call] {
            if (editor) {
                call(*editor);
            }
        });
}

// The game pad's picks, below the toolbar so that its buttons stay on top:
// as many as the largest set has controls, clear covers that let touches
// through to the layer.
void picks(engine::World& world, engine::RectTransform& layer, game::LayoutEditor& editor,
           size_t count) {
    // Each cover starts inactive and without size. Pushing them in order keeps `editor.picks[i]`
    // the cover whose index is i.
    for (size_t i = 0; i < count; ++i) {
        engine::RectTransform& rect =
            element(world, "Pick (" + std::to_string(i) + ")", layer, {0.0f, 0.0f}, {0.0f, 0.0f});
        coloured(rect, {0.0f, 0.0f, 0.0f, 0.0f});
        auto& pick = rect.gameObject().addComponent<game::LayoutPick>();
        pick.editor = editor;
        pick.index = static_cast<int>(i);
        rect.gameObject().setActive(false);
        editor.picks.push_back(rect);
    }
}

void toolbar(engine::World& world, engine::RectTransform& layer, game::LayoutEditor& editor) {
    localisedLabel(element(world, "Hint", layer, {0.0f, 200.0f}, {1000.0f, 70.0f}), "layout_hint",
                   36);
    // One tab's width and a gap of 20: 240 + 20 = 260, so the tabs stand at -260, 0 and 260. The
    // two buttons of the lower row stand half a step out, at -130 and 130, which leaves the same
    // gap between them.
    const float step = kTab.x + 20.0f;
    // The numbers given to ShowSet are positions in `layout.sets` and `editor.sets`; reordering
    // either list means changing them here too.
    editorButton(world, "LayoutCharacter", layer, {-step, kTabRow}, kTab, "layout_character",
                 editor, [](game::LayoutEditor& e) { e.ShowSet(0); });
    editorButton(world, "LayoutShip", layer, {0.0f, kTabRow}, kTab, "layout_ship", editor,
                 [](game::LayoutEditor& e) { e.ShowSet(1); });
    editorButton(world, "LayoutTurret", layer, {step, kTabRow}, kTab, "layout_turret", editor,
                 [](game::LayoutEditor& e) { e.ShowSet(2); });
    editorButton(world, "LayoutReset", layer, {-step * 0.5f, kActionRow}, kTab, "layout_reset",
                 editor, [](game::LayoutEditor& e) { e.Reset(); });
    editorButton(world, "LayoutDone", layer, {step * 0.5f, kActionRow}, kTab, "layout_done", editor,
                 [](game::LayoutEditor& e) { e.End(); });
}

engine::RectTransform& sizeButtons(engine::World& world, engine::RectTransform& layer,
                                   game::LayoutEditor& editor) {
    engine::RectTransform& pair = element(world, "SizeButtons", layer, {0.0f, 0.0f},
                                          {kSizeButton.x * 2.0f + 10.0f, kSizeButton.y});
    // Half a button and half the gap: (90 + 10) / 2 = 50. The buttons then cover -95 to -5 and 5
    // to 95, just filling the pair's width of 190.
    const float x = (kSizeButton.x + 10.0f) * 0.5f;
    editorButton(world, "Smaller", pair, {-x, 0.0f}, kSizeButton, "layout_smaller", editor,
                 [](game::LayoutEditor& e) { e.Grow(-kSizeStep); });
    editorButton(world, "Larger", pair, {x, 0.0f}, kSizeButton, "layout_larger", editor,
                 [](game::LayoutEditor& e) { e.Grow(kSizeStep); });
    pair.gameObject().setActive(false);
    return pair;
}

}  // namespace

void buildLayoutMode(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui) {
    auto& layout = canvas.gameObject().addComponent<game::ControlLayout>();
    layout.sets = movableControls(ui);
    // Same order as the sets, so that a set and its pad share an index.
    layout.pads = {ui.characterLooked, ui.shipLooked, ui.turretLooked};
    // Each pair is a set's look pad and its move stick. The turret has no stick among its controls
    // and so has no pair.
    layout.lookAreas = {{rectOf(ui.characterLooked), rectOf(ui.moveJoystick)},
                        {rectOf(ui.shipLooked), rectOf(ui.shipJoystick)}};

    engine::RectTransform& layer = fullPanel(world, "LayoutMode", canvas);
    coloured(layer, kLayer);
    layer.gameObject().addComponent<engine::FocusScope>().holdsThePad = true;
    auto& editor = layer.gameObject().addComponent<game::LayoutEditor>();
    editor.layout = layout;
    editor.sets = {ui.characterControls, ui.shipControls, ui.turretControls};
    // The covers are shared by the sets, so there must be enough for the longest list: the
    // character's 13, against 6 for the ship and 2 for the turret.
    size_t largest = 0;
    for (const auto& set : layout.sets) {
        largest = std::max(largest, set.size());
    }
    // The order of these calls is the stacking order: covers first, then the toolbar, then the
    // size buttons over both.
    picks(world, layer, editor, largest);
    toolbar(world, layer, editor);
    editor.sizeButtons = sizeButtons(world, layer, editor);
    layer.gameObject().setActive(false);
    ui.layoutEditor = editor;
}

}  // namespace scenes
