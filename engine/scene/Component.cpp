/*
 * Passes a component's requests to the world and scheduler of the object it sits on, and keeps the
 * component's own list of named operations. Calls that go through gameObject_ need an attached
 * component: the pointer is still null while the constructor runs, since attaching comes after it.
 * The operation methods touch only operations_, so a constructor may already define them.
 */
#include "engine/scene/Component.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Component::~Component() {
    // A slot of -1 means the component is not in that hook list; any other value would leave the
    // world with a dangling entry.
    assert(std::all_of(hookSlots_.begin(), hookSlots_.end(), [](int32_t s) { return s < 0; }) &&
           "a component was deleted while the world still listed it");
}

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::destroy() { gameObject_->world().destroy(*gameObject_); }

const Services& Component::services() const { return gameObject_->world().services(); }

void Component::setEnabled(bool enabled) {
    // Only a real change reaches the world, and the flag is written first so that the refresh sees
    // the new value.
    if (enabled_ != enabled) {
        enabled_ = enabled;
        gameObject_->world().refreshComponent(*this);
    }
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!gameObject_->activeInHierarchy()) {
        Log::warning("a routine cannot start on \"" + gameObject_->name() +
                     "\": the object is inactive");
        // The caller gets an empty handle, and the routine passed in is discarded.
        return {};
    }
    return gameObject_->world().scheduler().start(*this, std::move(routine));
}

void Component::stopRoutine(const RoutineHandle& routine) {
    gameObject_->world().scheduler().stop(routine);
}

void Component::stopAllRoutines() { gameObject_->world().scheduler().stopAll(*this); }

void Component::callLater(std::string_view operation, float seconds) {
    // The name is copied because the caller's view may not last until the call is due.
    gameObject_->world().scheduler().callLater(*this, std::string(operation), {}, seconds);
}

void Component::callLater(std::function<void()> call, float seconds) {
    gameObject_->world().scheduler().callLater(*this, {}, std::move(call), seconds);
}

void Component::cancelCalls(std::string_view operation) {
    gameObject_->world().scheduler().cancelCalls(*this, operation);
}

bool Component::isCallPending(std::string_view operation) const {
    return gameObject_->world().scheduler().isCallPending(*this, operation);
}

void Component::defineOperation(std::string name, Operation operation) {
    // Redefining a name replaces the old entry, so names stay unique and a lookup can stop at its
    // first match.
    for (NamedOperation& existing : operations_) {
        if (existing.name == name) {
            existing.operation = std::move(operation);
            return;
        }
    }
    operations_.push_back({std::move(name), std::move(operation)});
}

void Component::defineOperation(std::string name, std::function<void()> operation) {
    defineOperation(std::move(name),
                    Operation([operation = std::move(operation)](std::string_view) { operation(); }));
}

bool Component::hasOperation(std::string_view name) const {
    return std::any_of(operations_.begin(), operations_.end(),
                       [&](const NamedOperation& op) { return op.name == name; });
}

bool Component::callOperation(std::string_view name, std::string_view argument) {
    for (const NamedOperation& op : operations_) {
        if (op.name == name) {
            // Copy first: the operation may redefine operations of this component.
            Operation operation = op.operation;
            operation(argument);
            // Returns without touching the list again: the operation may have added entries, which
            // can invalidate the loop's iterators.
            return true;
        }
    }
    return false;
}

}  // namespace engine
