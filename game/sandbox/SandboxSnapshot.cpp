/*
 * Turns the live scene into a SandboxSnapshot and back. Capturing walks the manager's allItems,
 * finds for each object the template it came from and records its state; restoring places each
 * record through SandboxMgr::Place() and then writes the saved state over the fresh object.
 * Finding an object's template and components is split off into CaptureParts, so that a
 * CapturePartsCache can keep them between captures. Restoring keeps an order: objects first, then
 * the character, and the fight last.
 */
#include "game/sandbox/SandboxSnapshot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/physics/CharacterController.h"
#include "game/core/GameState.h"
#include "game/core/PooledObject.h"
#include "game/player/Camera_Rotation.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/vehicles/Ship.h"
#include "game/weapons/Weapon.h"

namespace game {
namespace {

// The kinds whose entries place something.
constexpr ITEM_TYPE kPlacedKinds[] = {ITEM_TYPE::PAPER, ITEM_TYPE::ENEMIES, ITEM_TYPE::ALLIES,
                                      ITEM_TYPE::SHIPS, ITEM_TYPE::CONSTRUCTION};

// The picker's entry an object was made from, by its template's name.
std::optional<std::pair<ITEM_TYPE, int32_t>> EntryOf(const SandboxMgr& manager,
                                                     const engine::GameObject& object) {
    // A copy named "Tank(Clone)" is looked up as "Tank". The first template with that name wins,
    // in the order of kPlacedKinds, so two templates sharing a name would both be recorded as the
    // earlier one.
    constexpr std::string_view kCopy = "(Clone)";
    std::string_view name = object.name();
    if (name.ends_with(kCopy)) {
        name.remove_suffix(kCopy.size());
    }
    for (const ITEM_TYPE kind : kPlacedKinds) {
        // Dereferenced without a test, so each kind in kPlacedKinds must have a list in
        // TemplatesOf().
        const std::vector<engine::Template>& templates = *manager.TemplatesOf(kind);
        for (size_t index = 0; index < templates.size(); ++index) {
            if (templates[index].name() == name) {
                return std::pair(kind, static_cast<int32_t>(index));
            }
        }
    }
    return std::nullopt;
}

// Degrees about the up axis that turn +Z to the object's forward.
float YawOf(const engine::Transform& place) {
    const engine::Vec3 forward = place.forward();
    // The x part comes first, so a forward of (0, 0, 1) gives 0 degrees and one of (1, 0, 0) gives
    // 90.
    return glm::degrees(std::atan2(forward.x, forward.z));
}

int32_t NearestPlace(engine::Vec3 position, std::span<const engine::Vec3> places) {
    // Starting from place 0 means that an empty list gives 0 without being read. Only a strictly
    // nearer place takes over: distances of 5, 3 and 3 give 1.
    int32_t nearest = 0;
    for (size_t index = 1; index < places.size(); ++index) {
        if (glm::distance(position, places[index]) <
            glm::distance(position, places[static_cast<size_t>(nearest)])) {
            nearest = static_cast<int32_t>(index);
        }
    }
    return nearest;
}

// One number for an object's id: its index with its generation, never reused.
uint64_t KeyOf(engine::ObjectId id) {
    // Widened before the shift, which would otherwise push the generation out of 32 bits.
    // Generation 3 and index 5 give 12884901893.
    return (static_cast<uint64_t>(id.generation) << 32) | id.index;
}

int32_t SlotOf(const Character& character, const Weapon* weapon) {
    for (size_t slot = 0; slot < character.weapons.size(); ++slot) {
        if (weapon && character.weapons[slot].get() == weapon) {
            return static_cast<int32_t>(slot);
        }
    }
    // Also the answer for no weapon at all; RestoreCharacter() puts back only slots above 0.
    return 0;
}

}  // namespace

CaptureParts PartsOf(const SandboxMgr& manager, const engine::GameObject& object) {
    CaptureParts parts;
    parts.entry = EntryOf(manager, object);
    parts.membership = object.getComponent<PooledObject>();
    parts.item = object.getComponent<SandboxItem>();
    // Looks for a ship only where there is no SandboxItem, the same choice Place() and
    // RestoreObject() make.
    if (!parts.item) {
        parts.ship = object.getComponentInChildren<Ship>();
    }
    return parts;
}

const CaptureParts& CapturePartsCache::Of(const SandboxMgr& manager,
                                          const engine::GameObject& object) {
    const uint64_t key = KeyOf(object.id());
    auto found = parts_.find(key);
    if (found == parts_.end()) {
        // Looked up once and then reused, so an entry holds good only while the object keeps its
        // name and components. The reference returned must not be kept across Prune(), which
        // replaces the map.
        found = parts_.emplace(key, PartsOf(manager, object)).first;
    }
    return found->second;
}

void CapturePartsCache::Prune(const SandboxMgr& manager) {
    // With 100 objects listed, nothing is dropped up to 264 entries. A rebuild leaves at most 100,
    // so many new objects must come before the next one, and most captures skip the work.
    if (parts_.size() <= 2 * manager.allItems.size() + 64) {
        return;
    }
    std::unordered_map<uint64_t, CaptureParts> kept;
    for (const engine::Handle<engine::GameObject>& placed : manager.allItems) {
        if (auto found = parts_.find(KeyOf(placed.id())); found != parts_.end()) {
            kept.insert(*found);
        }
    }
    parts_ = std::move(kept);
}

std::optional<PlacedObject> CaptureObject(const SandboxMgr& manager,
                                          const engine::GameObject& object) {
    return CaptureObject(object, PartsOf(manager, object));
}

std::optional<PlacedObject> CaptureObject(const engine::GameObject& object,
                                          const CaptureParts& parts) {
    const PooledObject* membership = parts.membership.get();
    // Objects stay in allItems after they go back to the pool, so those are sorted out here, along
    // with any that match no template.
    if (!object.activeSelf() || (membership && membership->waiting) || !parts.entry) {
        return std::nullopt;
    }
    PlacedObject record;
    record.type = parts.entry->first;
    record.index = parts.entry->second;
    record.position = object.transform().position();
    record.rotation = object.transform().rotation();
    // The side starts as the kind it was placed as; a unit's own type replaces it below.
    record.side = record.type;
    if (const SandboxItem* item = parts.item.get()) {
        if (!item->Inited || item->Dead) {
            return std::nullopt;
        }
        record.side = item->type;
        record.health = item->currHealth;
        record.burning = item->flaming;
    } else if (const Ship* ship = parts.ship.get()) {
        if (ship->death) {
            return std::nullopt;
        }
        record.health = ship->health;
        // The Ship may sit on a child of the placed object, so its pose relative to its parent is
        // kept apart from the root's pose above.
        record.hullPosition = ship->transform().localPosition();
        record.hullRotation = ship->transform().localRotation();
    }
    return record;
}

engine::GameObject* RestoreObject(SandboxMgr& manager, const PlacedObject& record) {
    engine::GameObject* object =
        manager.Place(record.type, record.index, record.position, glm::normalize(record.rotation));
    if (!object) {
        return nullptr;
    }
    if (SandboxItem* item = object->getComponent<SandboxItem>()) {
        // Written after Place(), which has already run Init(), so the saved values have the last
        // word.
        item->currHealth = record.health;
        if (record.burning) {
            item->CatchFire();
        }
    } else if (Ship* ship = object->getComponentInChildren<Ship>()) {
        ship->health = record.health;
        ship->transform().setLocalPosition(record.hullPosition);
        ship->transform().setLocalRotation(glm::normalize(record.hullRotation));
    }
    return object;
}

CharacterRecord CaptureCharacter(const Character& character, std::span<const engine::Vec3> places) {
    CharacterRecord record;
    const engine::Transform& body = character.transform();
    record.position = body.position();
    record.place = NearestPlace(record.position, places);
    record.yaw = YawOf(body);
    if (const auto* view = character.gameObject().getComponent<Camera_Rotation>()) {
        record.pitch = view->Pitch();
    }
    const Weapon* current = character.CurrentWeapon();
    // 0 is the gravyWeapon, 1 the main weapon and 2 anything else, the numbers RestoreCharacter()
    // hands to Switch_Weapon().
    record.hand = current == character.gravyWeapon.get() ? 0
                  : current == character.MainWeapon()    ? 1
                                                         : 2;
    if (const Weapon* main = character.MainWeapon()) {
        record.mainWeapon = main->id;
    }
    // Kept as a slot in `weapons`, unlike the main weapon, which is kept by its id.
    record.otherWeapon = SlotOf(character, character.OtherWeapon());
    record.fuel = GameState::of(character.services()).Energy;
    return record;
}

void RestoreCharacter(Character& character, const CharacterRecord& record) {
    // The mover would otherwise keep the character where its body was.
    auto* mover = character.gameObject().getComponent<engine::CharacterController>();
    if (mover) {
        mover->setEnabled(false);
    }
    character.transform().setPosition(record.position);
    if (mover) {
        mover->setEnabled(true);
    }
    if (auto* view = character.gameObject().getComponent<Camera_Rotation>()) {
        view->SetView(record.pitch, record.yaw);
    } else {
        // Without a Camera_Rotation there is nothing to take the pitch, so only the yaw is put
        // back.
        character.transform().setEulerAngles({0.0f, record.yaw, 0.0f});
    }
    character.MainWeapon(character.GetWeapon(record.mainWeapon));
    const auto other = static_cast<size_t>(record.otherWeapon);
    // The sign test comes first, so a negative slot, which the cast has turned into a huge number,
    // is never used as an index.
    if (record.otherWeapon > 0 && other < character.weapons.size() &&
        character.weapons[other].get()) {
        character.OtherWeapon(character.weapons[other].get());
    }
    // Comes after both weapons are set, so the switch picks from the restored ones. A recorded
    // hand outside the range is brought into it: 7 becomes 2.
    character.Switch_Weapon(std::clamp(record.hand, 0, 2));
    GameState::of(character.services()).Energy =
        std::clamp(record.fuel, 0.0f, GameState::kFullEnergy);
}

SandboxSnapshot CaptureSandbox(const SandboxMgr& manager, std::span<const engine::Vec3> places,
                               CapturePartsCache* cache) {
    SandboxSnapshot snapshot;
    snapshot.objects.reserve(manager.allItems.size());
    // Records follow the order of placing, so a restore lists the units in the same order again.
    for (const engine::Handle<engine::GameObject>& placed : manager.allItems) {
        if (const engine::GameObject* object = placed.get()) {
            const auto record = cache ? CaptureObject(*object, cache->Of(manager, *object))
                                      : CaptureObject(manager, *object);
            if (record) {
                snapshot.objects.push_back(*record);
            }
        }
    }
    // Pruned once the loop is done, when no entry of the cache is in use any more.
    if (cache) {
        cache->Prune(manager);
    }
    if (const Character* character = Character::Instance.in(manager)) {
        snapshot.character = CaptureCharacter(*character, places);
    }
    snapshot.fighting = manager.fighting;
    return snapshot;
}

int32_t RestoreSandbox(SandboxMgr& manager, const SandboxSnapshot& snapshot) {
    // Erase() spends one of the counted erases and shows a message, so it is called only if a
    // capture would still find something; empty handles and pooled objects do not count.
    const bool placed = std::any_of(
        manager.allItems.begin(), manager.allItems.end(),
        [&manager](const auto& object) { return object && CaptureObject(manager, *object); });
    if (placed) {
        manager.Erase();
    }
    int32_t skipped = 0;
    for (const PlacedObject& record : snapshot.objects) {
        // A record whose kind or index has no template is counted and the rest go on: index 9 in a
        // list of 3 adds one to the result.
        if (!RestoreObject(manager, record)) {
            ++skipped;
        }
    }
    if (Character* character = Character::Instance.in(manager)) {
        RestoreCharacter(*character, snapshot.character);
    }
    // Fight() sets the manager's flag only when an enemy is listed and reaches only units already
    // placed, so it has to follow the loop above.
    if (snapshot.fighting) {
        manager.Fight();
    }
    return skipped;
}

}  // namespace game
