#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace engine {

class Clock;
class Component;

// Runs the components' timed routines and delayed calls when they are due.
// Nothing scheduled runs in the frame it was scheduled in.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle start(Component& owner, Routine routine);
    void stop(const RoutineHandle& routine);
    void stopAll(Component& owner);

    // Either `operation` (a named operation of the owner) or `call` is set.
    void callLater(Component& owner, std::string operation, std::function<void()> call,
                   float seconds);
    void cancelCalls(const Component& owner, std::string_view operation);
    bool isCallPending(const Component& owner, std::string_view operation) const;

    // Stops the owner's routines and drops its calls; it is being destroyed.
    void forget(Component& owner);

    // Resumes the routines and runs the calls that are due this frame.
    void runDue();

    size_t routineCount() const;

private:
    struct RoutineEntry {
        uint64_t id = 0;
        Component* owner = nullptr;
        Routine::Handle frame;
        RoutineWait wait;
        double wakeAt = 0.0;
        uint64_t suspendedInFrame = 0;
        bool running = false;
        bool stopped = false;
    };
    struct DelayedCall {
        Handle<Component> owner;
        std::string operation;
        std::function<void()> call;
        double dueAt = 0.0;
        uint64_t scheduledInFrame = 0;
        bool cancelled = false;
    };

    bool isDue(const RoutineEntry& entry) const;
    // Resumes the routine at `index`; finished or stopped ones are released.
    void resume(size_t index);
    void suspend(RoutineEntry& entry);
    void release(RoutineEntry& entry);
    void runDueRoutines();
    void runDueCalls();

    const Clock& clock_;
    uint64_t nextRoutineId_ = 1;
    std::vector<RoutineEntry> routines_;
    std::vector<DelayedCall> calls_;
};

}  // namespace engine
