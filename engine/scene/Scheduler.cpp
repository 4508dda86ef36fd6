/*
 * Keeps coroutines and delayed calls in two vectors and runs those that are due when runDue is
 * called. A routine runs at once in start up to its first wait; resume then drives each later leg,
 * and suspend records when the next one is due. Stopping or cancelling only marks an entry, and
 * the marked ones are erased at the end of each pass, so indices stay valid while hooks start or
 * stop other work. Frame numbers keep work from running in the frame that scheduled it.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// Sums of frame times drift from round numbers: a wait of 3 s fed 150
// frames of 0.02 s must end on the 150th frame.
constexpr double kTimeAllowance = 1e-6;

}  // namespace

Scheduler::~Scheduler() {
    for (RoutineEntry& entry : routines_) {
        if (entry.frame) {
            entry.frame.destroy();
        }
    }
}

// Takes over the coroutine frame and runs its first leg before returning, so the handle may name a
// routine that has already finished. An empty routine gives a default handle.
RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    Routine::Handle frame = routine.release();
    if (!frame) {
        return {};
    }
    const uint64_t id = nextRoutineId_++;
    RoutineEntry entry;
    entry.id = id;
    entry.owner = &owner;
    entry.frame = frame;
    // The entry goes in before the first leg runs, so the routine can already be found by stop,
    // stopAll and forget from inside itself.
    routines_.push_back(entry);
    ++owner.routineCount_;
    resume(routines_.size() - 1);
    return {id};
}

void Scheduler::stop(const RoutineHandle& routine) {
    for (RoutineEntry& entry : routines_) {
        // Ids are counted up from 1, so 0 matches no routine.
        if (entry.id == routine.id && routine.id != 0) {
            release(entry);
            return;
        }
    }
}

void Scheduler::stopAll(Component& owner) {
    for (RoutineEntry& entry : routines_) {
        if (entry.owner == &owner) {
            release(entry);
        }
    }
}

// Lowers the owner's count once per routine, however often it is stopped. The entry stays in the
// vector until runDueRoutines erases it.
void Scheduler::release(RoutineEntry& entry) {
    if (entry.stopped) {
        return;
    }
    entry.stopped = true;
    --entry.owner->routineCount_;
    // A routine that is running (it stopped itself, or deactivated its own
    // object) is destroyed once it suspends again, never under its own feet.
    if (!entry.running && entry.frame) {
        entry.frame.destroy();
        entry.frame = {};
    }
}

void Scheduler::resume(size_t index) {
    routines_[index].running = true;
    // The handle is copied out because a reference into the vector could dangle while the routine
    // runs.
    const Routine::Handle frame = routines_[index].frame;
    frame.resume();
    // The routine may have started others: the vector may have moved.
    RoutineEntry& entry = routines_[index];
    entry.running = false;
    if (entry.stopped || frame.done()) {
        // A routine stopped while it ran was already taken off the owner's count by release, and
        // its owner may be gone by now, so the owner is touched only when the routine ended by
        // itself.
        if (!entry.stopped) {
            entry.stopped = true;
            --entry.owner->routineCount_;
        }
        frame.destroy();
        entry.frame = {};
        return;
    }
    suspend(entry);
}

void Scheduler::suspend(RoutineEntry& entry) {
    entry.wait = entry.frame.promise().wait;
    entry.suspendedInFrame = clock_.frameCount();
    switch (entry.wait.kind) {
        case RoutineWait::Kind::GameSeconds:
            // Game waits count from the frame's time: a 3 s wait begun at 10.0 is due at 13.0, and
            // a frame at 12.9999995 already passes because isDue adds the allowance.
            entry.wakeAt = clock_.frameTime() + entry.wait.seconds;
            break;
        case RoutineWait::Kind::RealSeconds:
            entry.wakeAt = clock_.realTime() + entry.wait.seconds;
            break;
        case RoutineWait::Kind::NextFrame:
            entry.wakeAt = 0.0;
            break;
    }
}

bool Scheduler::isDue(const RoutineEntry& entry) const {
    // Even a wait of 0 s is not due until the frame count has moved on.
    if (entry.stopped || entry.suspendedInFrame >= clock_.frameCount()) {
        return false;
    }
    switch (entry.wait.kind) {
        case RoutineWait::Kind::GameSeconds:
            return clock_.frameTime() + kTimeAllowance >= entry.wakeAt;
        case RoutineWait::Kind::RealSeconds:
            return clock_.realTime() + kTimeAllowance >= entry.wakeAt;
        case RoutineWait::Kind::NextFrame:
            break;
    }
    return true;
}

// The delay is measured in frame time. With 0 seconds in frame 7, the call runs in frame 8 at the
// earliest.
void Scheduler::callLater(Component& owner, std::string operation, std::function<void()> call,
                          float seconds) {
    DelayedCall delayed;
    delayed.owner = owner;
    delayed.operation = std::move(operation);
    delayed.call = std::move(call);
    delayed.dueAt = clock_.frameTime() + seconds;
    delayed.scheduledInFrame = clock_.frameCount();
    calls_.push_back(std::move(delayed));
}

void Scheduler::cancelCalls(const Component& owner, std::string_view operation) {
    for (DelayedCall& call : calls_) {
        // Calls made from a function have no operation name to go by, so only named ones are
        // matched; forget drops both kinds.
        if (!call.call && call.owner.id() == owner.id() && call.operation == operation) {
            call.cancelled = true;
        }
    }
}

bool Scheduler::isCallPending(const Component& owner, std::string_view operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& call) {
        return !call.cancelled && !call.call && call.owner.id() == owner.id() &&
               call.operation == operation;
    });
}

// World calls this before it frees a component, because routine entries hold a plain pointer to
// their owner. Once stopped, an entry no longer follows that pointer.
void Scheduler::forget(Component& owner) {
    stopAll(owner);
    for (DelayedCall& call : calls_) {
        if (call.owner.id() == owner.id()) {
            call.cancelled = true;
        }
    }
}

void Scheduler::runDue() {
    runDueRoutines();
    runDueCalls();
}

void Scheduler::runDueRoutines() {
    // Routines started during the pass have had their first leg in start and are left for a later
    // frame.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        if (isDue(routines_[i])) {
            resume(i);
        }
    }
    std::erase_if(routines_, [](const RoutineEntry& entry) { return entry.stopped; });
}

void Scheduler::runDueCalls() {
    const uint64_t frame = clock_.frameCount();
    const double now = clock_.frameTime() + kTimeAllowance;
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        DelayedCall& call = calls_[i];
        if (call.cancelled || call.scheduledInFrame >= frame || now < call.dueAt) {
            continue;
        }
        // Marked before it runs, so the operation no longer counts as pending and can schedule
        // itself again. A call cancelled by an earlier one in this pass is skipped by the check
        // above.
        call.cancelled = true;
        Component* owner = call.owner.get();
        if (!owner) {
            continue;
        }
        // Running the call may schedule more and move the vector: take it out.
        std::string operation = std::move(call.operation);
        std::function<void()> function = std::move(call.call);
        if (function) {
            function();
        } else if (!owner->callOperation(operation)) {
            Log::warning("delayed call: \"" + owner->gameObject().name() +
                         "\" has no operation named \"" + operation + "\"");
        }
    }
    std::erase_if(calls_, [](const DelayedCall& call) { return call.cancelled; });
}

size_t Scheduler::routineCount() const {
    // Stopped entries can linger until the next pass, so the vector's size would count too many.
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                             [](const RoutineEntry& e) { return !e.stopped; }));
}

}  // namespace engine
