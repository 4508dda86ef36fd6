/*
 * Checks the coroutines a component starts: how far they run at once, in which frame each kind of
 * wait ends, and what ends them early. The routines write frame numbers or step names through
 * pointers the tests pass in, and a guard inside some of them sets a flag when the coroutine's
 * frame is destroyed. A test starts a routine, steps the engine, then compares the lists, the flag
 * and the scheduler's routine count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "engine/scene/Scheduler.h"
#include "engine/time/Time.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/engine/support/RecordingEngineTest.h"

namespace {

using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using engine::WaitRealSeconds;
using engine::WaitSeconds;
using testing_support::RecordingComponent;
using Frames = std::vector<uint64_t>;
using Hook = RecordingComponent::Hook;

// Set when the routine's frame is destroyed, that is when the routine is over.
struct FrameGuard {
    bool* released;
    ~FrameGuard() { *released = true; }
};

// The list is written again after the wait, so it must outlive the routine and not just the call
// that starts it.
Routine untilTheFirstWait(std::vector<std::string>* steps) {
    steps->push_back("before the wait");
    co_await engine::nextFrame();
    steps->push_back("after the wait");
}

// Writes down the frame of every run, one each frame.
Routine everyFrame(Frames* frames, bool* released) {
    // A local of the coroutine, so it is destroyed with the coroutine's frame. The loop below
    // never ends by itself, which means the flag can only be set by the routine being ended from
    // outside.
    const FrameGuard guard{released};
    for (;;) {
        frames->push_back(Time::frameCount());
        co_await engine::nextFrame();
    }
}

enum class Wait { NextFrame, GameSeconds, RealSeconds };

// Writes down the frame it starts in and the frame the wait ends in.
Routine waitOnce(Wait wait, float seconds, Frames* frames) {
    frames->push_back(Time::frameCount());
    switch (wait) {
        case Wait::NextFrame:
            co_await engine::nextFrame();
            break;
        case Wait::GameSeconds:
            co_await WaitSeconds{seconds};
            break;
        case Wait::RealSeconds:
            co_await WaitRealSeconds(seconds);
            break;
    }
    frames->push_back(Time::frameCount());
}

class RoutineTest : public testing_support::RecordingEngineTest {
protected:
    RecordingComponent& owner = Record(world().createObject("Owner"), "Owner");
    // Outside the test bodies: routines still running are ended after them.
    Frames frames;
    Frames otherFrames;
    bool released = false;
    bool otherReleased = false;
};

TEST_F(RoutineTest, ARoutineRunsAtOnceUpToItsFirstWait) {
    std::vector<std::string> steps;
    const RoutineHandle handle = owner.startRoutine(untilTheFirstWait(&steps));
    EXPECT_TRUE(handle);
    EXPECT_EQ(steps, (std::vector<std::string>{"before the wait"}));
    // A routine counts while it is suspended at a wait, and stops counting once its body has run
    // to the end, as the check after the step shows.
    EXPECT_EQ(world().scheduler().routineCount(), 1u);

    Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"before the wait", "after the wait"}));
    EXPECT_EQ(world().scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    owner.startRoutine(everyFrame(&frames, &released));
    Step(3);
    // The 0 is written inside startRoutine, before any frame has run; the three steps then add 1,
    // 2 and 3.
    EXPECT_EQ(frames, (Frames{0, 1, 2, 3}));
}

struct WaitCase : testing_support::NamedCase {
    Wait wait;
};

class WaitInUpdateTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitInUpdateTest, NothingResumesInTheFrameItStartedWaitingIn) {
    Step(2);
    // Routines run after update in the frame: a wait begun in update must not end there.
    owner.once(Hook::Update, [&] { owner.startRoutine(waitOnce(GetParam().wait, 0.0f, &frames)); });
    Step(2);
    // The wait begins in the update of frame 3, so 4 is the earliest frame it may end in, even for
    // a wait of zero seconds.
    EXPECT_EQ(frames, (Frames{3, 4}));
}

const WaitCase kWaitCases[] = {
    {{"NextFrame"}, Wait::NextFrame},
    {{"NoGameSeconds"}, Wait::GameSeconds},
    {{"NoRealSeconds"}, Wait::RealSeconds},
};

INSTANTIATE_TEST_SUITE_P(Cases, WaitInUpdateTest, ::testing::ValuesIn(kWaitCases),
                         testing_support::CaseName());

struct TimingCase : testing_support::NamedCase {
    Wait wait;
    float seconds;
    float timeScale;
    float frameTime;
    // Counted from the frame the wait begins in. The test runs 10 frames first, so a value of 20
    // means the wait ends in frame 30.
    uint64_t framesWaited;
};

class WaitTimingTest : public RoutineTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(WaitTimingTest, AWaitEndsInTheFirstFrameItsTimeHasPassed) {
    const TimingCase& c = GetParam();
    engine().clock().setTimeScale(c.timeScale);
    // Some frames first, so that game time and real time have drifted apart.
    Step(10, c.frameTime);
    owner.startRoutine(waitOnce(c.wait, c.seconds, &frames));
    // Ends as soon as the second entry is written. The limit of 100 frames makes a wait that never
    // ends fail the comparison below instead of hanging the test.
    for (int frame = 0; frame < 100 && frames.size() < 2; ++frame) {
        Step(1, c.frameTime);
    }
    EXPECT_EQ(frames, (Frames{10, 10 + c.framesWaited}));
}

// Game time waits take seconds / (frame time × scale) frames: 1.0 / (0.05 × 2) = 10 at double
// speed. Real time waits leave the scale out, so they last 20 frames both paused and at double
// speed, and long frames count in full: 1.0 / 0.5 = 2.
const TimingCase kTimingCases[] = {
    {{"NextFrame"}, Wait::NextFrame, 0.0f, 1.0f, 0.05f, 1},
    {{"GameSeconds"}, Wait::GameSeconds, 1.0f, 1.0f, 0.05f, 20},
    {{"GameSecondsAtHalfSpeed"}, Wait::GameSeconds, 1.0f, 0.5f, 0.05f, 40},
    {{"GameSecondsAtDoubleSpeed"}, Wait::GameSeconds, 1.0f, 2.0f, 0.05f, 10},
    // A stalled frame counts as a tenth of a second of game time.
    {{"GameSecondsThroughStalls"}, Wait::GameSeconds, 1.0f, 1.0f, 0.5f, 10},
    {{"NoGameSecondsStillWaitsAFrame"}, Wait::GameSeconds, 0.0f, 1.0f, 0.05f, 1},
    {{"RealSecondsWhilePaused"}, Wait::RealSeconds, 1.0f, 0.0f, 0.05f, 20},
    {{"RealSecondsAtDoubleSpeed"}, Wait::RealSeconds, 1.0f, 2.0f, 0.05f, 20},
    {{"RealSecondsThroughStalls"}, Wait::RealSeconds, 1.0f, 1.0f, 0.5f, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, WaitTimingTest, ::testing::ValuesIn(kTimingCases),
                         testing_support::CaseName());

TEST_F(RoutineTest, AZeroTimeScaleHoldsGameTimeWaitsUntilTimeRunsAgain) {
    engine().clock().setTimeScale(0.0f);
    owner.startRoutine(waitOnce(Wait::GameSeconds, 1.0f, &frames));
    // Ten seconds of real time pass here, but no game time. The wait still needs its whole second
    // afterwards, which is 20 frames at 0.05, so it ends in frame 200 + 20 = 220.
    Step(200, 0.05f);
    EXPECT_EQ(frames, (Frames{0}));

    engine().clock().setTimeScale(1.0f);
    Step(20, 0.05f);
    EXPECT_EQ(frames, (Frames{0, 220}));
}

Routine awaitTwice(float seconds, Frames* frames) {
    // One wait object is awaited twice. Each await has to measure its own 0.5 seconds, or 10
    // frames; if the second one counted from the first one's start, it would end well before frame
    // 20.
    const WaitRealSeconds wait(seconds);
    co_await wait;
    frames->push_back(Time::frameCount());
    co_await wait;
    frames->push_back(Time::frameCount());
}

TEST_F(RoutineTest, AWaitRealSecondsAwaitedAgainCountsAfresh) {
    owner.startRoutine(awaitTwice(0.5f, &frames));
    Step(30, 0.05f);
    EXPECT_EQ(frames, (Frames{10, 20}));
}

struct StopCase : testing_support::NamedCase {
    // Receives both the component and the routine's handle, though most cases need only the
    // component. The table's lambdas have to be free of captures to convert to this pointer.
    void (*act)(RecordingComponent& owner, const RoutineHandle& routine);
    bool stops;
};

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, ARoutineEndsWhenItsObjectStopsBeingActive) {
    GameObject& parent = world().createObject("Parent");
    GameObject& object = world().createObject("Object", &parent.transform());
    RecordingComponent& component = Record(object, "Object");
    const RoutineHandle routine = component.startRoutine(everyFrame(&frames, &released));
    // Tells later whether the object still exists. The plain references to it must not be used
    // after it is destroyed, so the reactivation check below depends on this handle.
    const engine::Handle<GameObject> objectLeft(object);
    Step(2);
    // One run at the start, in frame 0, and one in each of the two frames stepped.
    ASSERT_EQ(frames.size(), 3u);

    GetParam().act(component, routine);
    // Destruction waits for the end of the frame, after the routines ran.
    Step();
    // Counted only after one more frame, because a routine whose object is being destroyed may
    // still run in that frame. From here on the count must stand still, or grow by one a frame
    // where the routine lives on.
    const size_t runs = frames.size();
    Step(3);
    if (!GetParam().stops) {
        EXPECT_EQ(frames.size(), runs + 3);
        return;
    }
    EXPECT_EQ(frames.size(), runs);
    EXPECT_TRUE(released);
    EXPECT_EQ(world().scheduler().routineCount(), 0u);
    if (objectLeft) {
        // Both objects are switched on again whichever case ran, so the child is active in the
        // hierarchy even if only its parent had been off.
        parent.setActive(true);
        object.setActive(true);
        Step(2);
        EXPECT_EQ(frames.size(), runs) << "a stopped routine stays stopped";
    }
}

const StopCase kStopCases[] = {
    {{"ObjectDeactivated"},
     [](RecordingComponent& c, const RoutineHandle&) { c.gameObject().setActive(false); },
     true},
    {{"ParentDeactivated"},
     [](RecordingComponent& c, const RoutineHandle&) {
         c.transform().parent()->gameObject().setActive(false);
     },
     true},
    {{"ObjectDestroyed"},
     [](RecordingComponent& c, const RoutineHandle&) {
         c.gameObject().world().destroy(c.gameObject());
     },
     true},
    {{"ComponentDestroyed"},
     [](RecordingComponent& c, const RoutineHandle&) { c.gameObject().world().destroy(c); },
     true},
    {{"StoppedByHandle"},
     [](RecordingComponent& c, const RoutineHandle& r) { c.stopRoutine(r); },
     true},
    {{"AllStopped"},
     [](RecordingComponent& c, const RoutineHandle&) { c.stopAllRoutines(); },
     true},
    // A disabled component keeps its routines.
    {{"ComponentDisabled"},
     [](RecordingComponent& c, const RoutineHandle&) { c.setEnabled(false); },
     false},
};

INSTANTIATE_TEST_SUITE_P(Cases, RoutineStopTest, ::testing::ValuesIn(kStopCases),
                         testing_support::CaseName());

// Switches its own object (or its parent) off from inside, then carries on
// to its next wait.
Routine switchOffFromInside(RecordingComponent* owner, GameObject* target, bool waitFirst,
                            std::vector<std::string>* steps, bool* released) {
    const FrameGuard guard{released};
    // Selects where the switch-off happens: after a wait it runs while the routine is being
    // resumed in a frame, and without one it runs inside startRoutine, before that call has
    // returned.
    if (waitFirst) {
        co_await engine::nextFrame();
    }
    // This stops the very routine that is running. Its coroutine frame has to survive until the
    // next wait, since the line below still uses the parameters; the routine ends at that wait and
    // never reaches its last line.
    target->setActive(false);
    // Reads as switched off for a parent target too, because being active depends on the parents
    // as well as on the object itself.
    steps->push_back(owner->isActiveAndEnabled() ? "still enabled" : "switched off");
    co_await engine::nextFrame();
    steps->push_back("resumed after being stopped");
}

struct SwitchOffCase : testing_support::NamedCase {
    bool parentSwitchedOff;
    bool waitFirst;
};

class SwitchOffFromInsideTest : public RoutineTest,
                                public ::testing::WithParamInterface<SwitchOffCase> {};

TEST_P(SwitchOffFromInsideTest, ARoutineThatSwitchesItsOwnObjectOffEndsCleanly) {
    GameObject& parent = world().createObject("Parent");
    GameObject& object = world().createObject("Object", &parent.transform());
    RecordingComponent& component = Record(object, "Object");
    GameObject* target = GetParam().parentSwitchedOff ? &parent : &object;
    std::vector<std::string> steps;

    component.startRoutine(
        switchOffFromInside(&component, target, GetParam().waitFirst, &steps, &released));
    Step(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"switched off"}));
    EXPECT_TRUE(released);
    EXPECT_EQ(world().scheduler().routineCount(), 0u);

    // Switching the object on again must not bring the routine back, so the list keeps its single
    // entry.
    target->setActive(true);
    Step(2);
    EXPECT_EQ(steps.size(), 1u);
}

const SwitchOffCase kSwitchOffCases[] = {
    {{"ObjectWhenResumed"}, false, true},
    {{"ObjectInTheFirstRun"}, false, false},
    {{"ParentWhenResumed"}, true, true},
    {{"ParentInTheFirstRun"}, true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, SwitchOffFromInsideTest, ::testing::ValuesIn(kSwitchOffCases),
                         testing_support::CaseName());

TEST_F(RoutineTest, StopRoutineStopsOnlyTheOneItIsGiven) {
    const RoutineHandle first = owner.startRoutine(everyFrame(&frames, &released));
    owner.startRoutine(everyFrame(&otherFrames, &otherReleased));
    Step();

    owner.stopRoutine(first);
    // Checked before any further step: stopping by handle destroys the coroutine's frame at once
    // and does not wait for the frame to end.
    EXPECT_TRUE(released);
    Step(2);
    EXPECT_EQ(frames, (Frames{0, 1}));
    EXPECT_EQ(otherFrames, (Frames{0, 1, 2, 3}));
    // Stopping a routine that is already over, or passing an empty handle, must do nothing. The
    // one routine still counted below is the second one.
    owner.stopRoutine(first);
    owner.stopRoutine(RoutineHandle{});
    EXPECT_EQ(world().scheduler().routineCount(), 1u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndDoesNothing) {
    owner.gameObject().setActive(false);
    // Making the routine object runs none of its body, so startRoutine can still turn it down
    // before anything is written. The empty handle tells the caller that nothing was started.
    const RoutineHandle handle = owner.startRoutine(everyFrame(&frames, &released));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(log.contains("a routine cannot start on \"Owner\": the object is inactive"));
    EXPECT_TRUE(frames.empty()) << "not even the part before the first wait runs";
    EXPECT_EQ(world().scheduler().routineCount(), 0u);
    // The refused start is not kept for later: activating the object afterwards runs nothing.
    owner.gameObject().setActive(true);
    Step(2);
    EXPECT_TRUE(frames.empty());
}

}  // namespace
