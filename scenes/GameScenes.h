#pragma once

#include <optional>
#include <string>

namespace engine {
class SceneManager;
class World;
}  // namespace engine

namespace scenes {

// Registers every scene of the build, in build-index order; the first one
// is where the game starts.
void registerScenes(engine::SceneManager& scenes);

// Opens the first scene of the run. A plain launch opens the first scene
// of the build, behind the launch redirect to "Health". A launch in `scene`
// opens it directly, with the objects that "Health" keeps for the whole run
// made first; a name no scene has is logged and the first scene opens.
void startGame(engine::SceneManager& scenes, engine::World& world,
               const std::optional<std::string>& scene = std::nullopt);

}  // namespace scenes
