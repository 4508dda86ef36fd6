#pragma once

namespace engine {
class SoundPlayer;
}

namespace game {

// The stored loudness lets sounds start: 1 or more out of 100.
bool SoundAllowed();
// Plays `player` at the stored loudness (Volume / 100); silent settings start nothing.
void PlayAtVolume(engine::SoundPlayer& player);
// The loudness a sound player is set to before it plays.
float StoredLoudness();

}  // namespace game
