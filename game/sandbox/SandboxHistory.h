#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/ManagerInstance.h"

namespace game {

class SandboxMgr;

// The player's steps in the sandbox, which Undo takes back and Redo does
// again: every placement and every erase of all. Taking an object out runs
// none of its own code (no death, no reward) and leaves the free erases and
// the video as they are; a new step after undoing drops what could be redone.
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
    size_t UndoSteps() const { return done_.size(); }
    size_t RedoSteps() const { return undone_.size(); }

protected:
    // Registers and listens to the sandbox manager's placements and erases.
    void awake() override;

private:
    // Which placed object, across its takings out and puttings back.
    using PlacementId = uint64_t;

    // What a step changed: the objects it took away and those it brought.
    struct Step {
        std::vector<PlacementId> removed;
        std::vector<PlacementId> added;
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
    // Takes out what `gone` names and brings back what `back` names; false
    // when nothing changed.
    bool Apply(const std::vector<PlacementId>& gone, const std::vector<PlacementId>& back);
    // Takes the placement out of the sandbox as an erase takes it; false
    // when it is gone already.
    bool TakeOut(SandboxMgr& manager, PlacementId id);

    // The placement's object while it stands in the sandbox, or none.
    engine::GameObject* Standing(PlacementId id) const;
    // Links `object` to `id`, ending whatever placement it was before.
    void Bind(PlacementId id, engine::GameObject& object);
    void Unbind(PlacementId id);

    std::deque<Step> done_;
    std::vector<Step> undone_;
    std::vector<Placement> standing_;
    PlacementId nextId_ = 1;
    // Set while the history itself changes the sandbox, so that what the
    // manager reports then is no step of the player's.
    bool replaying_ = false;
};

}  // namespace game
