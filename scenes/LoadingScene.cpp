/*
 * Builds the loader's screen: a camera, a tinted background, a translated label and a bar inside a
 * track. The bar is a horizontally filled image, so progress shows through its fill amount and not
 * through a change of width. The LoadScene component receives the bar as `progress`; the build
 * function itself never advances it.
 */
#include "scenes/LoadingScene.h"

#include "engine/scene/World.h"
#include "game/menus/LoadScene.h"
#include "game/services/LocalizationManager.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {

constexpr engine::Color kBackground{0.04f, 0.06f, 0.14f, 0.9f};
constexpr engine::Color kTrack{0.15f, 0.17f, 0.25f, 1.0f};
constexpr engine::Color kBar{0.3f, 0.65f, 0.95f, 1.0f};

}  // namespace

engine::SceneDefinition loadingScene() {
    engine::SceneDefinition scene;
    scene.name = "Loading";
    scene.build = [](engine::World& world, engine::ScenePreparation*) {
        game::LocalizationManager::ResetInstance(world);
        menuCamera(world);
        engine::RectTransform& canvas = screenCanvas(world, "Canvas");
        coloured(fullPanel(world, "Background", canvas), kBackground).setRaycastTarget(false);
        localisedLabel(element(world, "Label", canvas, {0.0f, 60.0f}, {800.0f, 100.0f}), "loading",
                       56);

        engine::RectTransform& track =
            element(world, "Track", canvas, {0.0f, -80.0f}, {1200.0f, 48.0f});
        coloured(track, kTrack).setRaycastTarget(false);
        // Stretched over the track, so it takes the track's 1200 by 48 and needs no size of its
        // own.
        engine::Image& bar = coloured(fullPanel(world, "Progress", track), kBar);
        bar.setType(engine::Image::Type::Filled);
        bar.setFillMethod(engine::Image::FillMethod::Horizontal);
        bar.setRaycastTarget(false);

        world.createObject("LoadScene").addComponent<game::LoadScene>().progress = bar;
    };
    return scene;
}

}  // namespace scenes
