/*
 * Builds the cheat panel as a hidden column of buttons, each of which calls one method of a
 * CheatTool. The tool sits on the panel's canvas and is given the list of places and the panel
 * object. Button presses reach it through a handle, so they do not depend on a bare pointer.
 * Building again in a world that already has the canvas changes nothing.
 */
#include "scenes/CheatPanel.h"

#include <array>
#include <functional>
#include <string>

#include "engine/scene/World.h"
#include "game/menus/CheatTool.h"
#include "scenes/Widgets.h"
#include "scenes/game/Places.h"

namespace scenes {
namespace {

constexpr const char* kCanvas = "CheatCanvas";
constexpr engine::Color kPanelColour{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Vec2 kButton{300.0f, 64.0f};
// Weapon ids 0 to 6 are main weapons; the rest are the character's others.
constexpr int kWeaponButtons = 9;

using Action = void (*)(game::CheatTool&);

struct CheatButton {
    const char* object;
    const char* key;
    Action action;
};
constexpr std::array kButtons{
    CheatButton{"Message", "cheat_toast", [](game::CheatTool& t) { t.Message_Cheat(); }},
    CheatButton{"Place0", "place_spawn", [](game::CheatTool& t) { t.Position_Cheat(0); }},
    CheatButton{"Place1", "place_carrier", [](game::CheatTool& t) { t.Position_Cheat(1); }},
    CheatButton{"Place2", "place_planet", [](game::CheatTool& t) { t.Position_Cheat(2); }},
    CheatButton{"Place3", "place_starship", [](game::CheatTool& t) { t.Position_Cheat(3); }},
    CheatButton{"Reload", "cheat_reload", [](game::CheatTool& t) { t.Reload(); }},
    CheatButton{"ClearData", "cheat_clear", [](game::CheatTool& t) { t.ClearData(); }},
};

void bind(engine::Button& button, game::CheatTool& tool,
          std::function<void(game::CheatTool&)> act) {
    // The action is copied into the callback, since the caller's own object may be a temporary, as
    // the weapon buttons' is. An empty handle makes the press do nothing.
    button.onClick.addSetup([tool = engine::Handle<game::CheatTool>(tool), act] {
        if (tool) {
            act(*tool);
        }
    });
}

// A row of small numbered buttons, one per weapon id.
void weaponButtons(engine::World& world, engine::RectTransform& panel, game::CheatTool& tool,
                   float y) {
    constexpr float kSize = 56.0f;
    for (int id = 0; id < kWeaponButtons; ++id) {
        // Centres the row on the panel: with a step of 60, id 0 lands at -240, id 4 at 0 and id 8
        // at 240.
        const float x = (static_cast<float>(id) - (kWeaponButtons - 1) / 2.0f) * (kSize + 4.0f);
        engine::RectTransform& face =
            buttonFace(world, "Weapon" + std::to_string(id), panel, {x, y}, {kSize, kSize});
        label(fullPanel(world, "Label", face), 32).setText(std::to_string(id));
        bind(*face.gameObject().getComponent<engine::Button>(), tool,
             [id](game::CheatTool& t) { t.Weapon_Cheat(id); });
    }
}

}  // namespace

void buildCheatPanel(engine::World& world) {
    // The canvas is recognised by its name among the root objects, so it must stay a root and keep
    // that name, or a second panel would be built.
    for (const engine::GameObject* root : world.roots()) {
        if (root->name() == kCanvas) {
            return;
        }
    }
    engine::RectTransform& canvas = screenCanvas(world, kCanvas, 90);
    auto& tool = canvas.gameObject().addComponent<game::CheatTool>();
    for (const Place& place : places()) {
        tool.places.push_back({place.spawn, std::string(place.name)});
    }

    // Along the right edge of the screen.
    engine::RectTransform& panel = engine::RectTransform::create(world, "Panel", &canvas);
    panel.setAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    panel.setPivot({1.0f, 0.5f});
    panel.setSizeDelta({580.0f, -80.0f});
    panel.setAnchoredPosition({-20.0f, 0.0f});
    coloured(panel, kPanelColour);
    localisedLabel(element(world, "Title", panel, {0.0f, 440.0f}, {500.0f, 70.0f}), "test", 44);

    weaponButtons(world, panel, tool, 360.0f);
    // Each step down is 64 + 16 = 80, so the buttons run from 270 through 190 to -210.
    float y = 270.0f;
    for (const CheatButton& entry : kButtons) {
        bind(textButton(world, entry.object, panel, {0.0f, y}, kButton, entry.key, 32), tool,
             entry.action);
        y -= kButton.y + 16.0f;
    }
    // Only the panel is switched off. The tool is on the canvas above it and stays active while
    // the panel is hidden.
    tool.panel = &panel.gameObject();
    panel.gameObject().setActive(false);
}

}  // namespace scenes
