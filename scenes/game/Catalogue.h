#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/ItemType.h"
#include "game/core/WeaponType.h"
#include "game/sandbox/SandboxItem.h"

namespace scenes {

// The play scene's content as plain data: what the hand weapons and the
// placeable units are, shared by the builders of the templates and of the
// picker's pages. Names are language keys; icons are sprite names. The
// entries are read from the content files (assets/content/); their texts
// live as long as the process.

// One hand weapon of the character. `slot` is its place in the character's
// weapon list; the placement gun has no slot of its own (slot 0).
struct WeaponEntry {
    int32_t slot;
    int32_t id;
    game::WEAPON_TYPE type;
    std::string_view nameKey;
    std::string_view icon;
    float shootInterval;
    float bulletSpeed;
    float maxDistance;
    int32_t defaultDamage;
    int32_t rewardDamage;
    bool rocket;
    engine::Color colour;
    // How the figure holds it: the name of one of the described grips.
    std::string_view grip;
    // The packaged model, with a Magazine part where the weapon has one.
    std::string_view model;
    // The model's size: its length to the muzzle, its height and its
    // thickness across.
    float length;
    float height;
    float thickness;
};

// The shape a unit is built with.
enum class UnitShape : int32_t {
    Target,  // a paper target on a post
    Figure,  // a soldier: the procedural figure
    Crate,   // a box
    Wall,    // a thin wide slab
    Ramp,    // a tilted slab
    Ship,    // a ship: built by the ships' own set-up
};

// How a ship of the picker flies and fights.
struct ShipFlight {
    // The packaged model of the hull, made to match the ship's picture.
    std::string_view model;
    bool boost = false;
    // Metres per second, and degrees a second.
    float speed = 0.0f;
    float turning = 0.0f;
    // Seconds between volleys, and each shot's speed, damage and reach.
    float interval = 0.0f;
    float bulletSpeed = 0.0f;
    float bulletDamage = 0.0f;
    float bulletRange = 0.0f;
    // Muzzles in the hull's axes, in firing order: the height is a share
    // of the hull's, the rest in metres.
    std::vector<engine::Vec3> guns;
};

// One entry of a picker page: what the placement gun puts down.
struct UnitEntry {
    game::ITEM_TYPE kind;
    // The picker entry's own name (the SandboxUIItem name).
    std::string_view name;
    std::string_view nameKey;
    std::string_view icon;
    // Locked behind a rewarded video.
    bool reward;
    UnitShape shape;
    // Whether the template carries a SandboxItem (a construction piece may not).
    bool sandboxItem;
    float health;
    float damage;
    float interval;
    // The navigation agent's speed, metres per second (0: no agent).
    float speed;
    game::ATTACK_TYPE attack;
    bool movable;
    bool flammable;
    engine::Color colour;
    engine::Vec3 size;
    // A ship's flight (Ship entries only).
    ShipFlight flight;
};

// Every hand weapon: the six main guns by id, the syringe gun, the water gun,
// the flamethrower, and the placement gun last.
std::span<const WeaponEntry> weapons();

// The entries of one picker page; an entry's index is its position here,
// which is also its index in the sandbox manager's template list.
std::span<const UnitEntry> units(game::ITEM_TYPE kind);

}  // namespace scenes
