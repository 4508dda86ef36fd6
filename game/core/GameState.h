#pragma once

#include <cstdint>

#include "engine/scene/Services.h"
#include "game/core/ItemType.h"
#include "game/core/VehicleEvents.h"

namespace game {

// What the game keeps for the run of its engine, whatever scene is loaded:
// one per world, made on first use and never shared with another engine of
// the process. The members carry the names of the fields of the classes
// they belong to.
struct GameState {
    // DataMgr's: kind and index of the unit chosen in the sandbox picker (not persisted).
    ITEM_TYPE ItemType = ITEM_TYPE::PAPER;
    int32_t ItemIndex = 0;
    // GameCanvas's: the vehicle buttons' events, with AddedEvent.
    VehicleEvents vehicleEvents;
    // Character's: jetpack fuel in seconds of thrust.
    float Energy = kFullEnergy;
    // Character_Movement's: off between a jetpack launch and the fall.
    bool Use_Gravity = true;
    // GuideMgr's: a tutorial step waits for a press reported to GuideClick.
    bool guiding = false;
    // GuideMgr's: the current tutorial step (GuideStep); -1 after the closing toast.
    int32_t tip_Index = 0;

    // A full jetpack.
    static constexpr float kFullEnergy = 10.0f;

    // A load of the play scene starts afresh: no vehicle is connected (the
    // vehicles of an earlier load are gone), gravity is on for a character
    // that left mid-climb, and the jetpack is full. The tutorial keeps its
    // step and the picker its choice. The hub calls it as it wakes, before
    // anything can subscribe (the vehicle triggers subscribe on contact,
    // after every awake).
    void BeginPlayScene() {
        vehicleEvents.ClearAllEvents();
        Use_Gravity = true;
        Energy = kFullEnergy;
    }

    // The state of the world that `services` belong to.
    static GameState& of(const engine::Services& services) { return services.owned<GameState>(); }
};

}  // namespace game
