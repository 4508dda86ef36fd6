#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/image/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Services.h"
#include "engine/scene/Transform.h"
#include "game/core/ItemType.h"
#include "game/core/PlayScreen.h"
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
    // The placement gun's choice, of this kind and index, was placed as this object.
    engine::Signal<engine::GameObject&, ITEM_TYPE, int32_t> itemPlaced;
    // The sandbox manager is about to erase everything placed.
    engine::Signal<> erasingAll;
    // A main gun's or the flamethrower's shot asks for the fight to start.
    engine::Signal<> fightRequested;
    // The enemy side became empty: its last unit went back to the pool, and
    // any fight stopped.
    engine::Signal<> fightEnded;
    // A burning area went out: the character stops burning, whether or not
    // it stood in that one.
    engine::Signal<> burningAreaOut;
    // The play scene's hub shows the character's controls and no popup.
    engine::Signal<> playScreenShown;

    // What the play screen shows, news of the subsystems below the hub:
    // The control set the player needs now: the character's, a boarded
    // ship's or turret's.
    engine::Signal<GAME_CONTROLS> controlsChanged;
    // The player died, on foot or aboard a ship: no controls, the death popup.
    engine::Signal<> playerDied;
    // The character's (`player` true) or the boarded ship's health.
    engine::Signal<bool, float> healthChanged;
    // The boarded ship's boost, from 0 to 1.
    engine::Signal<float> nitroChanged;
    // The character stands at a vehicle it may board, or no longer (it
    // walked off, or every unit was erased).
    engine::Signal<bool> atVehicle;
    // The character switched weapons; true when the placement gun is in hand.
    engine::Signal<bool> weaponSwitched;
    // The weapon now in hand, by its icon and its ammunition as shown.
    engine::Signal<const engine::SpriteRef&, const std::string&> weaponShown;
    // The player boarded this ship, which has a boost meter or not.
    engine::Signal<engine::Transform&, bool> shipBoarded;
    // The player left the ship.
    engine::Signal<> shipLeft;

    // The news of the world that `services` belong to.
    static GameNews& of(const engine::Services& services) { return services.owned<GameNews>(); }
};

}  // namespace game
