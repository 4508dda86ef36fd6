/*
 * Supplies the build function of the advisory scene. It resets the language table first, then
 * makes the run-long objects and a toast panel, and last the camera and the advisory. The advisory
 * itself is a plain tree of a panel and two translated texts; the Health component is handed that
 * panel and the name of the scene to follow.
 */
#include "scenes/HealthScene.h"

#include "engine/scene/World.h"
#include "game/menus/Health.h"
#include "game/services/LocalizationManager.h"
#include "scenes/ProcessObjects.h"
#include "scenes/ToastPanel.h"
#include "scenes/Widgets.h"

namespace scenes {
namespace {

// A calm, deep blue behind the advisory, and a pale text on it.
constexpr engine::Color kAdvisoryBackground{0.06f, 0.13f, 0.22f, 1.0f};
constexpr engine::Color kAdvisoryText{0.9f, 0.94f, 1.0f, 1.0f};

engine::GameObject& buildAdvisory(engine::World& world) {
    engine::RectTransform& canvas = screenCanvas(world, "HealthCanvas");
    engine::RectTransform& panel = fullPanel(world, "Advisory", canvas);
    coloured(panel, kAdvisoryBackground);

    engine::RectTransform& title = element(world, "Title", panel, {0.0f, 260.0f}, {1400.0f, 120.0f});
    localisedLabel(title, "health_title", 72).setColor(kAdvisoryText);

    engine::RectTransform& body = element(world, "Text", panel, {0.0f, -60.0f}, {1400.0f, 420.0f});
    engine::Text& text = localisedLabel(body, "health_text", 48);
    text.setColor(kAdvisoryText);
    // Breaks the text into lines within the 1400-wide box, so a long translation does not run past
    // its sides.
    text.setWrap(true);
    return panel.gameObject();
}

}  // namespace

engine::SceneDefinition healthScene() {
    engine::SceneDefinition scene;
    scene.name = "Health";
    scene.build = [](engine::World& world, engine::ScenePreparation*) {
        // The language table serves the scenes that follow from this world.
        game::LocalizationManager::ResetInstance(world);
        buildProcessObjects(world);
        buildToastPanel(world);

        menuCamera(world);

        engine::GameObject& advisory = buildAdvisory(world);
        auto& health = world.createObject("Health").addComponent<game::Health>();
        // Health sits on an object outside the advisory, so hiding the panel leaves the
        // component's own object active.
        health.health = &advisory;
        health.Scene = "Main";
    };
    return scene;
}

}  // namespace scenes
