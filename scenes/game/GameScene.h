#pragma once

#include "engine/scene/SceneManager.h"

namespace scenes {

// The play scene "Game": the world, the character, the weapons, the
// templates of everything placed or fired, the pickups and the interface.
engine::SceneDefinition gameScene();

}  // namespace scenes
