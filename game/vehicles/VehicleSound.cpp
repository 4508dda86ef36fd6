/*
 * Scales the stored integer volume to a loudness: 50 gives 0.5, 0 gives none.
 */
#include "game/vehicles/VehicleSound.h"

#include "game/core/DataMgr.h"

namespace game {

std::optional<float> VehicleSoundLoudness() {
    const int volume = DataMgr::Volume();
    if (volume < 1) {
        return std::nullopt;
    }
    return static_cast<float>(volume) / 100.0f;
}

}  // namespace game
