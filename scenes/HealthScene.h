#pragma once

#include "engine/scene/SceneManager.h"

namespace scenes {

// The first scene of the game. It holds the objects that live for the whole
// process: the settings store and the audio object.
engine::SceneDefinition healthScene();

}  // namespace scenes
