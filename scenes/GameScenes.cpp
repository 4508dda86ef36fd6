/*
 * Lists the scenes, whose order gives their build indexes (health 0, main 1, loading 2, game 3),
 * and opens the first one of a run.
 */
#include "scenes/GameScenes.h"

#include "engine/scene/SceneManager.h"
#include "game/menus/Health.h"
#include "scenes/HealthScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"
#include "scenes/ProcessObjects.h"
#include "scenes/game/GameScene.h"

namespace scenes {

void registerScenes(engine::SceneManager& scenes) {
    scenes.registerScene(healthScene());
    scenes.registerScene(mainScene());
    scenes.registerScene(loadingScene());
    scenes.registerScene(gameScene());
}

void startGame(engine::SceneManager& scenes, engine::World& world, int firstScene) {
    if (firstScene > 0) {
        buildProcessObjects(world);
        scenes.loadScene(firstScene);
        return;
    }
    // Added ahead of the load, so that the hook is in place when scene 0 starts.
    scenes.addStartHook([&scenes] { game::Health::Initialize(scenes); });
    scenes.loadScene(0);
}

}  // namespace scenes
