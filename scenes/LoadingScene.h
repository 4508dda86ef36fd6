#pragma once

#include "engine/scene/SceneManager.h"

namespace scenes {

// The loader: a progress bar in front of the background load of the scene
// stored under "Scene".
engine::SceneDefinition loadingScene();

}  // namespace scenes
