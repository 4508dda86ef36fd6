#pragma once

#include "engine/scene/SceneManager.h"

namespace scenes {

// The menu: the main view with the channel's buttons and the age badge,
// the map choice and the settings, the menu music and the click sound.
engine::SceneDefinition mainScene();

}  // namespace scenes
