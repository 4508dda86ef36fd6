#pragma once

#include "engine/scene/SceneManager.h"

namespace scenes {

// The first scene of the game: the objects that live for the whole process,
// a toast panel, and the health advisory, which leads on to "Main".
engine::SceneDefinition healthScene();

}  // namespace scenes
