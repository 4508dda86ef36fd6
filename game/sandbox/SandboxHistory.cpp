#include "game/sandbox/SandboxHistory.h"

#include <algorithm>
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
    news.itemPlaced.add({self, "Placed", [this](engine::GameObject& object) { Placed(object); }});
    news.erasingAll.add({self, "ErasingAll", [this] { ErasingAll(); }});
}

void SandboxHistory::Placed(engine::GameObject& object) {
    if (replaying_) {
        return;
    }
    const PlacementId id = nextId_++;
    Bind(id, object);
    Record({{}, {id}});
}

void SandboxHistory::ErasingAll() {
    const SandboxMgr* manager = SandboxMgr::Instance.in(*this);
    if (replaying_ || !manager) {
        return;
    }
    Step step;
    // In the manager's order, which decides ties between targets once they
    // are back.
    for (const engine::Handle<engine::GameObject>& placed : manager->allItems) {
        const auto found =
            std::find_if(standing_.begin(), standing_.end(),
                         [&placed](const Placement& p) { return p.object == placed; });
        if (found != standing_.end() && Standing(found->id)) {
            step.removed.push_back(found->id);
        }
    }
    // An erase of nothing changes nothing to take back.
    if (!step.removed.empty()) {
        Record(std::move(step));
    }
}

void SandboxHistory::Record(Step step) {
    undone_.clear();
    done_.push_back(std::move(step));
    if (done_.size() > kDepth) {
        done_.pop_front();
    }
}

void SandboxHistory::Undo() {
    while (!done_.empty()) {
        Step step = std::move(done_.back());
        done_.pop_back();
        if (Apply(step.added, step.removed)) {
            undone_.push_back(std::move(step));
            return;
        }
        // Everything the step brought is gone by now: it has nothing left
        // to take back, and so nothing to do again either.
    }
}

void SandboxHistory::Redo() {
    if (undone_.empty()) {
        return;
    }
    Step step = std::move(undone_.back());
    undone_.pop_back();
    Apply(step.removed, step.added);
    done_.push_back(std::move(step));
}

bool SandboxHistory::Apply(const std::vector<PlacementId>& gone,
                           const std::vector<PlacementId>& back) {
    SandboxMgr* manager = SandboxMgr::Instance.in(*this);
    if (!manager) {
        return false;
    }
    replaying_ = true;
    bool changed = false;
    for (const PlacementId id : gone) {
        changed = TakeOut(*manager, id) || changed;
    }
    (void)back;
    replaying_ = false;
    return changed;
}

bool SandboxHistory::TakeOut(SandboxMgr& manager, PlacementId id) {
    engine::GameObject* object = Standing(id);
    Unbind(id);
    if (!object) {
        return false;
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
    PoolMgr::Instance(*this).Push(*object);
    return true;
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
    if ((membership && membership->waiting) || (unit && unit->Dead)) {
        return nullptr;
    }
    return object;
}

void SandboxHistory::Bind(PlacementId id, engine::GameObject& object) {
    // A pooled object handed out again is a new placement: its old one ended.
    std::erase_if(standing_, [&object, id](const Placement& p) {
        return p.id == id || p.object.get() == &object;
    });
    standing_.push_back({id, object});
}

void SandboxHistory::Unbind(PlacementId id) {
    std::erase_if(standing_, [id](const Placement& p) { return p.id == id; });
}

}  // namespace game
