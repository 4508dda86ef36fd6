#pragma once

#include "engine/scene/SceneManager.h"

namespace scenes {

// The object that carries RewardNode: the host sends "RewardSuccess" to it
// by this name.
inline constexpr const char* kRewardNodeObject = "RewardNode";

// The first scene of the game. It holds the objects that live for the whole
// process (the settings store, the audio object and the reward node) and a
// toast panel.
engine::SceneDefinition healthScene();

}  // namespace scenes
