/*
 * Keeps the lists of placed objects and turns requests raised on GameNews into placing and
 * fighting. Place() takes a copy from the pool, records it in allItems and, by what its
 * SandboxItem says, in the unit lists that Fight(), NearestTarget() and ClearItem() work from. The
 * lists hold handles that can go empty, so code that reaches an object through one tests it first.
 * start() clears the lists, so nothing may be placed before it has run.
 */
#include "game/sandbox/SandboxMgr.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SignalTarget.h"
#include "game/core/DataMgr.h"
#include "game/core/GameNews.h"
#include "game/core/GameState.h"
#include "game/core/MessageMgr.h"
#include "game/core/PoolMgr.h"
#include "game/core/PooledObject.h"
#include "game/core/RequiredReferences.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"
#include "game/vehicles/Ship.h"

namespace game {
namespace {

// Takes out the first entry equal to `value`; one that is missing is ignored.
template <class List, class Value>
void RemoveFirst(List& list, const Value& value) {
    auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) {
        // Erasing in place keeps the rest in placing order, which NearestTarget() relies on to
        // settle ties.
        list.erase(found);
    }
}

void ShowToast(const engine::Component& manager, std::string_view text, float seconds) {
    if (MessageMgr* messages = MessageMgr::Instance.in(manager)) {
        messages->Show(text, seconds);
    }
}

}  // namespace

void SandboxMgr::awake() {
    RequireReferences(
        *this, "SandboxMgr",
        {Field("video", video),
         InScene("Character", [this] { return Character::Instance.in(*this) != nullptr; }),
         InScene("MessageMgr", [this] { return MessageMgr::Instance.in(*this) != nullptr; })});
    Instance.take(*this);
    GameNews& news = GameNews::of(services());
    const engine::SignalTarget self = engine::signalTarget(*this);
    news.placeRequested.add({self, "Create", [this](engine::Vec3 at) { Create(at); }});
    news.fightRequested.add({self, "Fight", [this] { Fight(); }});
    news.playerDied.add({self, "StopFight", [this] { StopFight(); }});
}

void SandboxMgr::start() {
    fighting = false;
    allItems.clear();
    allieItems.clear();
    enemyItems.clear();
    movableItems.clear();
    // Every load of the play scene gives one free erase.
    DataMgr::EraseCount(services(), 1);
    ShowVideoMarker();
}

void SandboxMgr::ShowVideoMarker() {
    if (engine::GameObject* marker = video.get()) {
        // start() stores 1, which hides the marker; one Erase() brings the count to 0, which shows
        // it.
        marker->setActive(DataMgr::EraseCount(services()) <= 0);
    }
}

const std::vector<engine::Template>* SandboxMgr::TemplatesOf(ITEM_TYPE type) const {
    switch (type) {
        case ITEM_TYPE::PAPER:
            return &papers;
        case ITEM_TYPE::ENEMIES:
            return &enemies;
        case ITEM_TYPE::ALLIES:
            return &allies;
        case ITEM_TYPE::SHIPS:
            return &ships;
        case ITEM_TYPE::CONSTRUCTION:
            return &construction;
        default:
            // Place() takes null to mean that the kind places nothing, and returns without a
            // warning.
            return nullptr;
    }
}

void SandboxMgr::Create(engine::Vec3 createPos) {
    const GameState& state = GameState::of(services());
    const Character* character = Character::Instance.in(*this);
    engine::GameObject* placed =
        Place(state.ItemType, state.ItemIndex, createPos,
              character ? character->transform().rotation() : engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Raised here and not in Place(), so objects put back by RestoreObject() do not raise it.
    if (placed) {
        GameNews::of(services()).itemPlaced.raise(*placed, state.ItemType, state.ItemIndex);
    }
}

engine::GameObject* SandboxMgr::Place(ITEM_TYPE type, int32_t index, engine::Vec3 position,
                                      engine::Quat rotation) {
    const std::string choice = EntryName(type, index);
    engine::Log::info("创建" + choice);

    const std::vector<engine::Template>* templates = TemplatesOf(type);
    if (!templates) {
        return nullptr;
    }
    // The sign is tested before the cast, which would turn -1 into a huge index. With 3 templates,
    // 0 to 2 pass and 3 is refused.
    if (index < 0 || static_cast<size_t>(index) >= templates->size()) {
        engine::Log::warning("SandboxMgr: there is no template " + choice + "; nothing is placed");
        return nullptr;
    }
    // Placed before it becomes active: its body enters the physics world
    // where it stands, not where the copy last was, which a thousand units
    // placed in one frame would all share, every one meeting every other.
    engine::GameObject& object =
        PoolMgr::Instance(*this).Get((*templates)[static_cast<size_t>(index)], position, rotation);
    // Listed whatever components it has, so Erase() also reaches ships and construction.
    allItems.emplace_back(object);

    if (SandboxItem* item = object.getComponent<SandboxItem>()) {
        // A unit placed during a fight learns of it here, since SetUnitsFighting() ran before it
        // was listed.
        item->Init(fighting);
        if (item->movable) {
            movableItems.emplace_back(item);
        }
        // The list follows the unit's own type, not the `type` asked for. ClearItem() repeats
        // these tests, so `movable` and the side must not change while a unit is listed, or its
        // entry stays behind.
        if (item->EnemySide()) {
            enemyItems.emplace_back(item);
        } else if (item->type == ITEM_TYPE::ALLIES) {
            allieItems.emplace_back(item);
        }
    } else if (type == ITEM_TYPE::SHIPS) {
        if (Ship* ship = object.getComponentInChildren<Ship>()) {
            ship->Init();
        }
    }
    return &object;
}

void SandboxMgr::SetUnitsFighting(bool fight) {
    for (const engine::Handle<SandboxItem>& unit : movableItems) {
        if (SandboxItem* item = unit.get()) {
            item->fighting = fight;
        }
    }
}

void SandboxMgr::Fight() {
    if (fighting) {
        return;
    }
    // With no enemy listed the flag stays false, so a later call gets past the guard above, while
    // the movable units are told to fight either way.
    if (!enemyItems.empty()) {
        fighting = true;
    }
    SetUnitsFighting(true);
}

void SandboxMgr::StopFight() {
    if (!fighting) {
        return;
    }
    SetUnitsFighting(false);
}

void SandboxMgr::Erase() {
    // Raised while the lists are still full, so listeners can still find what is about to go.
    GameNews::of(services()).erasingAll.raise();
    fighting = false;
    allieItems.clear();
    enemyItems.clear();
    movableItems.clear();
    DataMgr::EraseCount(services(), DataMgr::EraseCount(services()) - 1);
    PoolMgr& pool = PoolMgr::Instance(*this);
    for (const engine::Handle<engine::GameObject>& placed : allItems) {
        engine::GameObject* object = placed.get();
        // A ship destroyed in play has already returned itself.
        const PooledObject* membership = object ? object->getComponent<PooledObject>() : nullptr;
        // An object without a PooledObject is pushed too; only one already waiting in the pool is
        // passed over, so that it is not returned twice.
        if (object && !(membership && membership->waiting)) {
            pool.Push(*object);
        }
    }
    allItems.clear();
    // Ships may be among the objects just returned, so the vehicle events and the at-vehicle state
    // are cleared with them.
    GameState::of(services()).vehicleEvents.ClearAllEvents();
    GameNews::of(services()).atVehicle.raise(false);
    ShowVideoMarker();
    ShowToast(*this, "已清除所有单位", 2.0f);
}

void SandboxMgr::ClearItem(SandboxItem& item) {
    RemoveFirst(allItems, engine::Handle<engine::GameObject>(item.gameObject()));
    const engine::Handle<SandboxItem> unit(item);
    if (item.movable) {
        RemoveFirst(movableItems, unit);
    }
    if (item.EnemySide()) {
        RemoveFirst(enemyItems, unit);
    } else if (item.type == ITEM_TYPE::ALLIES) {
        RemoveFirst(allieItems, unit);
    }
    // The fight can go on while an enemy-side unit is listed. Once none is, the flag drops and the
    // movable units are told before fightEnded is raised, so its listeners find the fight already
    // over.
    if (!enemyItems.empty()) {
        return;
    }
    fighting = false;
    SetUnitsFighting(false);
    GameNews::of(services()).fightEnded.raise();
}

engine::Transform* SandboxMgr::NearestTarget(const SandboxItem& item) const {
    const std::vector<engine::Handle<SandboxItem>>* candidates = nullptr;
    if (item.type == ITEM_TYPE::ALLIES) {
        candidates = &enemyItems;
    } else if (item.EnemySide()) {
        // The enemy side turns on the character only when the ally list is empty; otherwise just
        // the allies are candidates.
        if (allieItems.empty()) {
            Character* character = Character::Instance.in(*this);
            return character ? &character->transform() : nullptr;
        }
        candidates = &allieItems;
    } else {
        return nullptr;
    }
    const engine::Vec3 p = item.transform().position();
    engine::Transform* best = nullptr;
    float bestDistance = 0.0f;
    for (const engine::Handle<SandboxItem>& candidate : *candidates) {
        SandboxItem* unit = candidate.get();
        if (!unit) {
            continue;
        }
        engine::Transform& place = unit->transform();
        const engine::Vec3 offset = place.position() - p;
        // Squared distances order the same and need no root; strictly nearer
        // only, so that at equal distance the one placed earliest stays.
        const float distance = glm::dot(offset, offset);
        // `best` is tested first because bestDistance means nothing until a candidate has been
        // taken. An offset of (3, 0, 4) gives 25 and one of (5, 0, 1) gives 26, so the first is
        // nearer.
        if (!best || distance < bestDistance) {
            best = &place;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace game
