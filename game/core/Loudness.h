#pragma once

#include <optional>

#include "engine/scene/Services.h"

namespace engine {
class SoundPlayer;
}

namespace game {

// The loudness the game's sounds play at in a world: its stored volume
// (0..100) over 100, or none while it is below 1, when no sound may start.
std::optional<float> Loudness(const engine::Services& world);

// Plays `player` at its world's loudness; at volume 0 it starts nothing.
void PlayAtVolume(engine::SoundPlayer& player);

}  // namespace game
