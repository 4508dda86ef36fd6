#pragma once

#include <cstdint>

#include "engine/scene/Services.h"
#include "game/core/VehicleEvents.h"

namespace game {

// What the game keeps for the run of its engine, whatever scene is loaded:
// one per world, never shared with another engine of the process. The
// members carry the names of the classes' fields they stand for.
struct GameState {
    // GuideMgr's: a tutorial step waits for a press reported to GuideClick.
    bool guiding = false;
    // GuideMgr's: the current tutorial step (GuideStep); -1 after the closing toast.
    int32_t tip_Index = 0;
    // GameCanvas's: the vehicle buttons' events, with AddedEvent.
    VehicleEvents vehicleEvents;

    // The state of the world that `services` belong to.
    static GameState& of(const engine::Services& services) { return services.owned<GameState>(); }
};

}  // namespace game
