#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Services.h"
#include "game/core/WeaponType.h"

namespace game {

// What the game's subsystems tell whoever listens. Each signal is raised at
// the moment its rule acts and heard at once, so the listeners act in the
// order the rules give: the tutorial moves on between a shot and its bullet,
// the sandbox manager places the unit the placement gun asks for. One set
// per world, heard by every scene it loads.
struct GameNews {
    // A shot leaves a hand weapon: a main gun's or the flamethrower's before
    // its bullet or flame, the placement gun's at a clear spot before its
    // unit is placed.
    engine::Signal<WEAPON_TYPE> shotFired;
    // The placement gun asks for the chosen unit at this spot.
    engine::Signal<engine::Vec3> placeRequested;
    // A main gun's or the flamethrower's shot asks for the fight to start.
    engine::Signal<> fightRequested;
    // The enemy side became empty: its last unit went back to the pool, and
    // any fight stopped.
    engine::Signal<> fightEnded;
    // The play scene's hub shows the character's controls and no popup.
    engine::Signal<> playScreenShown;

    // The news of the world that `services` belong to.
    static GameNews& of(const engine::Services& services) { return services.owned<GameNews>(); }
};

}  // namespace game
