#pragma once

namespace engine {
class SceneManager;
}

namespace scenes {

// Registers every scene of the build, in build-index order; the first one
// is where the game starts.
void registerScenes(engine::SceneManager& scenes);

}  // namespace scenes
