#pragma once

#include <optional>

namespace game {

// The loudness the vehicles' sounds play at (the stored volume over 100),
// or none while the volume is below 1 and no vehicle sound may start.
std::optional<float> VehicleSoundLoudness();

}  // namespace game
