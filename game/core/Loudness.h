#pragma once

#include <optional>

namespace engine {
class SoundPlayer;
}

namespace game {

// The loudness the game's sounds play at: the stored volume (0..100) over
// 100, or none while it is below 1, when no sound may start.
std::optional<float> Loudness();

// Plays `player` at that loudness; at volume 0 it starts nothing.
void PlayAtVolume(engine::SoundPlayer& player);

}  // namespace game
