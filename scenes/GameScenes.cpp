#include "scenes/GameScenes.h"

#include "engine/scene/SceneManager.h"
#include "scenes/HealthScene.h"

namespace scenes {

void registerScenes(engine::SceneManager& scenes) { scenes.registerScene(healthScene()); }

}  // namespace scenes
