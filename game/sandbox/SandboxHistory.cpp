/*
 * Turns each change to the sandbox into a step that names objects by number, never by pointer, so
 * a step stays valid when an object is taken out and a different one later stands in for it. Two
 * tables give the numbers meaning: standing_ links a number to its present object, held_ keeps the
 * record from which an absent one can be rebuilt. Placements, erases and loads end in Record; Undo
 * and Redo both run Apply, with the step's two lists swapped. Captures must come before the change
 * they describe, because they read the live objects.
 */
#include "game/sandbox/SandboxHistory.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/scene/SignalTarget.h"
#include "game/core/GameNews.h"
#include "game/core/PoolMgr.h"
#include "game/core/PooledObject.h"
#include "game/core/RequiredReferences.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"

namespace game {
namespace {

// The units that fight or hit `object` let go of it, so that none chases or
// blames a unit that is no longer there.
void ForgetOpponent(const SandboxMgr& manager, engine::GameObject& object) {
    for (const engine::Handle<SandboxItem>& handle : manager.movableItems) {
        SandboxItem* unit = handle.get();
        if (!unit) {
            continue;
        }
        // A target is held as a transform and an attacker as a game object, so the same object is
        // compared in two forms.
        if (unit->target.get() == &object.transform()) {
            unit->target.reset();
        }
        if (unit->attacker.get() == &object) {
            unit->attacker.reset();
        }
    }
}

}  // namespace

void SandboxHistory::awake() {
    RequireReferences(
        *this, "SandboxHistory",
        {InScene("SandboxMgr", [this] { return SandboxMgr::Instance.in(*this) != nullptr; })});
    Instance.take(*this);
    GameNews& news = GameNews::of(services());
    const engine::SignalTarget self = engine::signalTarget(*this);
    news.itemPlaced.add({self, "Placed", [this](engine::GameObject& object, ITEM_TYPE, int32_t) {
                             Placed(object);
                         }});
    news.erasingAll.add({self, "ErasingAll", [this] { ErasingAll(); }});
}

// Placing an object as number 7 records removed {} and added {7}, so Undo takes 7 out and Redo
// brings it back. Both fight flags stay false.
void SandboxHistory::Placed(engine::GameObject& object) {
    const PlacementId id = nextId_++;
    Bind(id, object);
    Record({{}, {id}});
}

// Must run while the objects still stand, since HoldAll captures them from the manager's list.
void SandboxHistory::ErasingAll() {
    const SandboxMgr* manager = SandboxMgr::Instance.in(*this);
    if (replaying_ || !manager) {
        return;
    }
    Step step{HoldAll(*manager), {}, manager->fighting, false};
    // An erase of nothing changes nothing to take back.
    if (!step.removed.empty()) {
        Record(std::move(step));
    }
}

void SandboxHistory::Replace(const std::function<void(SandboxMgr&)>& load) {
    SandboxMgr* manager = SandboxMgr::Instance.in(*this);
    if (!manager) {
        return;
    }
    // Held before `load` runs, because afterwards the old objects can no longer be captured. What
    // stands once it returns is named as the added side.
    Step step{HoldAll(*manager), {}, manager->fighting, false};
    replaying_ = true;
    load(*manager);
    replaying_ = false;
    step.added = NameAll(*manager);
    step.fightingAfter = manager->fighting;
    Record(std::move(step));
}

void SandboxHistory::Record(Step step) {
    undone_.clear();
    done_.push_back(std::move(step));
    if (done_.size() > kDepth) {
        done_.pop_front();
    }
    // Comes after the push: the records HoldAll has just stored are named by this step alone, and
    // would be dropped if it were not yet on the stack.
    ForgetUnnamed();
}

void SandboxHistory::Undo() {
    while (!done_.empty()) {
        Step step = std::move(done_.back());
        done_.pop_back();
        if (Apply(step.added, step.removed, step.fightingBefore)) {
            undone_.push_back(std::move(step));
            return;
        }
        // Everything the step brought is gone by now: it has nothing left
        // to take back, and so nothing to do again either.
    }
    ForgetUnnamed();
}

// Unlike Undo it tries one step only, and puts it back on done_ even if nothing changed. No depth
// check is needed: redoable steps came off done_ and Record clears them, so both stacks together
// stay within kDepth.
void SandboxHistory::Redo() {
    if (undone_.empty()) {
        return;
    }
    Step step = std::move(undone_.back());
    undone_.pop_back();
    Apply(step.removed, step.added, step.fightingAfter);
    done_.push_back(std::move(step));
}

bool SandboxHistory::Apply(const std::vector<PlacementId>& gone,
                           const std::vector<PlacementId>& back, bool fight) {
    SandboxMgr* manager = SandboxMgr::Instance.in(*this);
    if (!manager) {
        return false;
    }
    bool changed = false;
    for (const PlacementId id : gone) {
        // The call stands before `||` so that it runs for each number; the other way round, the
        // first success would skip the rest.
        changed = TakeOut(*manager, id) || changed;
    }
    bool returned = false;
    for (const PlacementId id : back) {
        returned = BringBack(*manager, id) || returned;
    }
    // Those brought back (placed not fighting) take up the fight they left.
    if (returned && fight) {
        manager->Fight();
    }
    return changed || returned;
}

bool SandboxHistory::TakeOut(SandboxMgr& manager, PlacementId id) {
    engine::GameObject* object = Standing(id);
    if (!object) {
        return false;
    }
    // Captured first, while the object is still on the lists and has its opponents. Without a
    // record it is taken out all the same, but BringBack then finds nothing to restore.
    if (std::optional<PlacedObject> record = CaptureObject(manager, *object)) {
        held_[id] = *record;
    }
    if (SandboxItem* unit = object->getComponent<SandboxItem>()) {
        ForgetOpponent(manager, *object);
        // Off the lists as a unit that leaves, with the fight's rule for
        // an emptied enemy side; its own code does not run.
        manager.ClearItem(*unit);
    } else {
        const auto found = std::find(manager.allItems.begin(), manager.allItems.end(),
                                     engine::Handle<engine::GameObject>(*object));
        if (found != manager.allItems.end()) {
            manager.allItems.erase(found);
        }
    }
    // Last, once no list or opponent refers to the object, because the pool may hand it out again
    // as something else.
    PoolMgr::Instance(*this).Push(*object);
    return true;
}

bool SandboxHistory::BringBack(SandboxMgr& manager, PlacementId id) {
    const auto found = held_.find(id);
    if (found == held_.end()) {
        return false;
    }
    engine::GameObject* object = RestoreObject(manager, found->second);
    // A record serves once, even if restoring failed; the next TakeOut captures the object afresh.
    held_.erase(found);
    if (!object) {
        return false;
    }
    // The new object takes over the old number, so earlier steps still reach it. After placing 3
    // and erasing all, the first Undo restores 3 and the second takes out that restored object.
    Bind(id, *object);
    return true;
}

// Units already dying get a number from NameAll but fail Standing, so they are left out and
// undoing the erase does not revive them.
std::vector<SandboxHistory::PlacementId> SandboxHistory::HoldAll(const SandboxMgr& manager) {
    std::vector<PlacementId> held;
    for (const PlacementId id : NameAll(manager)) {
        const engine::GameObject* object = Standing(id);
        if (!object) {
            continue;
        }
        if (std::optional<PlacedObject> record = CaptureObject(manager, *object)) {
            held_[id] = *record;
            held.push_back(id);
        }
    }
    return held;
}

std::vector<SandboxHistory::PlacementId> SandboxHistory::NameAll(const SandboxMgr& manager) {
    std::vector<PlacementId> named;
    for (const engine::Handle<engine::GameObject>& placed : manager.allItems) {
        engine::GameObject* object = placed.get();
        if (!object) {
            continue;
        }
        const auto found =
            std::find_if(standing_.begin(), standing_.end(),
                         [object](const Placement& p) { return p.object.get() == object; });
        if (found != standing_.end()) {
            named.push_back(found->id);
        } else {
            // The same number goes into the list and the link: with nextId_ at 8, both get 8 and
            // the next object gets 9.
            named.push_back(nextId_);
            Bind(nextId_++, *object);
        }
    }
    return named;
}

engine::GameObject* SandboxHistory::Standing(PlacementId id) const {
    const auto found = std::find_if(standing_.begin(), standing_.end(),
                                    [id](const Placement& p) { return p.id == id; });
    engine::GameObject* object = found != standing_.end() ? found->object.get() : nullptr;
    if (!object) {
        return nullptr;
    }
    const auto* membership = object->getComponent<PooledObject>();
    const auto* unit = object->getComponent<SandboxItem>();
    // A unit counts as gone from the moment it dies, though its object stays in the scene while
    // the death animation plays.
    if ((membership && membership->waiting) || (unit && unit->Dead)) {
        return nullptr;
    }
    return object;
}

// Drops any link with this number or this object, keeping the pairs one to one. Standing and
// NameAll rely on that, as they take the first match.
void SandboxHistory::Bind(PlacementId id, engine::GameObject& object) {
    // A pooled object handed out again is a new placement: its old one ended.
    std::erase_if(standing_, [&object, id](const Placement& p) {
        return p.id == id || p.object.get() == &object;
    });
    standing_.push_back({id, object});
}

// Keeps both tables bounded by the steps that remain. An object forgotten here stays in the
// sandbox untouched, and NameAll gives it a new number when a later erase or load needs one.
void SandboxHistory::ForgetUnnamed() {
    std::unordered_set<PlacementId> named;
    const auto name = [&named](const Step& step) {
        named.insert(step.removed.begin(), step.removed.end());
        named.insert(step.added.begin(), step.added.end());
    };
    std::for_each(done_.begin(), done_.end(), name);
    std::for_each(undone_.begin(), undone_.end(), name);
    std::erase_if(standing_, [&named](const Placement& p) { return !named.contains(p.id); });
    std::erase_if(held_, [&named](const auto& entry) { return !named.contains(entry.first); });
}

}  // namespace game
