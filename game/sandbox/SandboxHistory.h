#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/ManagerInstance.h"
#include "game/sandbox/SandboxSnapshot.h"

namespace game {

class SandboxMgr;

// The player's steps in the sandbox, which Undo takes back and Redo does
// again: every placement, every erase of all, and every sandbox replaced by
// a load. Taking an object out runs none of its own code (no death, no
// reward) and leaves the free erases and the video as they are; bringing
// one back places it as it was when it went (kind, place, side, health,
// burning). A new step after undoing drops what could be redone.
//
// A placed object keeps its place in the history while it is taken out and
// put back. One that died, went back to the pool or was handed out again
// since is gone for good: a step that would only take gone objects out is
// passed over, so every press takes back something that is still there.
class SandboxHistory : public engine::Component {
public:
    static constexpr ManagerInstance<SandboxHistory> Instance{};
    // Steps kept; past this the oldest is forgotten.
    static constexpr size_t kDepth = 100;

    // Takes back the latest step that still changes something.
    void Undo();
    // Does again the step undone last.
    void Redo();
    // Runs `load`, which replaces what is placed (a saved sandbox clears
    // the placed objects and places its own), as one step: Undo brings back
    // what stood before, Redo what the load placed.
    void Replace(const std::function<void(SandboxMgr&)>& load);
    // How many steps Undo could take back.
    size_t UndoSteps() const { return done_.size(); }

protected:
    // Registers and listens to the sandbox manager's placements and erases.
    void awake() override;

private:
    // Which placed object, across its takings out and puttings back.
    using PlacementId = uint64_t;

    // What a step changed: the objects it took away and those it brought,
    // and whether a fight went on before and after it. A placement leaves
    // the fight to its unit, which joins one that runs.
    struct Step {
        std::vector<PlacementId> removed;
        std::vector<PlacementId> added;
        bool fightingBefore = false;
        bool fightingAfter = false;
    };

    // The object a placement is now, while it stands in the sandbox.
    struct Placement {
        PlacementId id;
        engine::Handle<engine::GameObject> object;
    };

    void Placed(engine::GameObject& object);
    void ErasingAll();
    // Keeps `step` as the latest and drops what could be redone.
    void Record(Step step);
    // Takes out what `gone` names and brings back what `back` names, then
    // starts the fight when `fight`; false when nothing changed.
    bool Apply(const std::vector<PlacementId>& gone, const std::vector<PlacementId>& back,
               bool fight);
    // Takes the placement out of the sandbox as an erase takes it, keeping
    // its record to bring it back; false when it is gone already.
    bool TakeOut(SandboxMgr& manager, PlacementId id);
    // Places the placement again as it was taken out; false when it cannot.
    bool BringBack(SandboxMgr& manager, PlacementId id);
    // Keeps the record of every placement standing now, for an erase about
    // to take them all, and names them in the manager's order (which decides
    // ties between targets once they are back). An object the history has
    // not seen gets its place in it here.
    std::vector<PlacementId> HoldAll(const SandboxMgr& manager);
    // Gives every object placed now its place in the history.
    std::vector<PlacementId> NameAll(const SandboxMgr& manager);

    // The placement's object while it stands in the sandbox, or none.
    engine::GameObject* Standing(PlacementId id) const;
    // Links `object` to `id`, ending whatever placement it was before.
    void Bind(PlacementId id, engine::GameObject& object);
    // Forgets the placements no kept step names any more.
    void ForgetUnnamed();

    std::deque<Step> done_;
    std::vector<Step> undone_;
    std::vector<Placement> standing_;
    // The records of the placements taken out, to bring them back.
    std::unordered_map<PlacementId, PlacedObject> held_;
    PlacementId nextId_ = 1;
    // Set while a load replaces the sandbox, so that the erase it clears the
    // sandbox with is no step of its own.
    bool replaying_ = false;
};

}  // namespace game
