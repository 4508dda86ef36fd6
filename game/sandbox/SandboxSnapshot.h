#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/ItemType.h"

namespace game {

class Character;
class PooledObject;
class SandboxItem;
class SandboxMgr;
class Ship;

// One placed object as plain data: what the picker placed, where, and how it
// fares.
struct PlacedObject {
    // The picker's entry it was placed from.
    ITEM_TYPE type = ITEM_TYPE::PAPER;
    int32_t index = 0;
    // Where it was placed, in world space.
    engine::Vec3 position{0.0f};
    engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // A ship flies its hull away from where it was placed: the hull's pose
    // in the placed object's own space. Zero and identity for everything
    // else, whose parts never move.
    engine::Vec3 hullPosition{0.0f};
    engine::Quat hullRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Its side as a unit (PAPER and ENEMIES against ALLIES); the kind's
    // own for what is no unit.
    ITEM_TYPE side = ITEM_TYPE::PAPER;
    // What it has left; 0 for what cannot be hurt.
    float health = 0.0f;
    bool burning = false;
};

// The character's part of a sandbox.
struct CharacterRecord {
    // The world's place it is in (the nearest spawn point's), in teleport order.
    int32_t place = 0;
    engine::Vec3 position{0.0f};
    // The view in degrees: the turn about the up axis, and the pitch (up negative).
    float yaw = 0.0f;
    float pitch = 0.0f;
    // In hand: 0 the placement gun, 1 the main weapon, 2 the other weapon.
    int32_t hand = 0;
    // The main weapon by id, the other weapon by slot.
    int32_t mainWeapon = 1;
    int32_t otherWeapon = 7;
    // Jetpack fuel in seconds of thrust.
    float fuel = 0.0f;
};

// What the player built in the play scene, as plain data.
struct SandboxSnapshot {
    // In the order they were placed.
    std::vector<PlacedObject> objects;
    CharacterRecord character;
    bool fighting = false;
};

// What the record of a placed object is read from. A copy the pool hands
// out again is of the same template, with the same parts, so they are
// looked up once for each object.
struct CaptureParts {
    // The picker's entry it was placed from; none for what the manager's
    // templates did not make.
    std::optional<std::pair<ITEM_TYPE, int32_t>> entry;
    engine::Handle<PooledObject> membership;
    engine::Handle<SandboxItem> item;
    engine::Handle<Ship> ship;
};
CaptureParts PartsOf(const SandboxMgr& manager, const engine::GameObject& object);

// The parts of the objects captured before, by object: a capture of a
// thousand units (an autosave's, within a frame) then looks nothing up.
class CapturePartsCache {
public:
    const CaptureParts& Of(const SandboxMgr& manager, const engine::GameObject& object);
    // Forgets the objects no longer placed, once they outnumber those placed.
    void Prune(const SandboxMgr& manager);

private:
    std::unordered_map<uint64_t, CaptureParts> parts_;
};

// The record of a placed object that is still in play; none for one gone
// back to the pool, dying, or not placed from the manager's templates.
std::optional<PlacedObject> CaptureObject(const SandboxMgr& manager,
                                          const engine::GameObject& object);
std::optional<PlacedObject> CaptureObject(const engine::GameObject& object,
                                          const CaptureParts& parts);
// Places the record's entry as the picker places it, then gives it the
// record's state; none (with a log line) when the build has no such entry.
engine::GameObject* RestoreObject(SandboxMgr& manager, const PlacedObject& record);

// The character's part; `places` are the world's spawn points in teleport order.
CharacterRecord CaptureCharacter(const Character& character, std::span<const engine::Vec3> places);
void RestoreCharacter(Character& character, const CharacterRecord& record);

// Everything placed, the character (when there is one) and the fight; the
// parts of each object are taken from `cache` when given.
SandboxSnapshot CaptureSandbox(const SandboxMgr& manager, std::span<const engine::Vec3> places,
                               CapturePartsCache* cache = nullptr);
// Clears what is placed by the manager's erase, then places every record
// the build knows, sets the character and starts the fight when it was on.
// The hub's rule on erasing (a free erase or a video) is the caller's.
// Returns how many records were skipped as unknown.
int32_t RestoreSandbox(SandboxMgr& manager, const SandboxSnapshot& snapshot);

}  // namespace game
