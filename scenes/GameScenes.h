#pragma once

namespace engine {
class SceneManager;
class World;
}  // namespace engine

namespace scenes {

// Registers every scene of the build, in build-index order; the first one
// is where the game starts.
void registerScenes(engine::SceneManager& scenes);

// Opens the first scene of the run, by build index. The first scene of the
// build (a plain launch) opens behind the launch redirect to "Health";
// another opens directly, with the objects that "Health" keeps for the whole
// run made first.
void startGame(engine::SceneManager& scenes, engine::World& world, int firstScene = 0);

}  // namespace scenes
