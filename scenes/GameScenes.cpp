#include "scenes/GameScenes.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/menus/Health.h"
#include "scenes/HealthScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"
#include "scenes/ProcessObjects.h"

namespace scenes {

void registerScenes(engine::SceneManager& scenes) {
    scenes.registerScene(healthScene());
    scenes.registerScene(mainScene());
    scenes.registerScene(loadingScene());
}

void startGame(engine::SceneManager& scenes, engine::World& world,
               const std::optional<std::string>& scene) {
    if (scene && scenes.buildIndexOf(*scene) < 0) {
        engine::Log::error("there is no scene \"" + *scene + "\"; starting in the first scene");
    } else if (scene && scenes.buildIndexOf(*scene) > 0) {
        buildProcessObjects(world);
        scenes.loadScene(*scene);
        return;
    }
    scenes.addStartHook([&scenes] { game::Health::Initialize(scenes); });
    scenes.loadScene(0);
}

}  // namespace scenes
