/*
 * Checks in which frame calls queued with callLater run, by operation name or as a callable, and
 * what drops them before that. The fixture's gun has operations that append the current frame
 * number to a list, so a test queues calls, steps the engine and compares frame numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/engine/support/RecordingEngineTest.h"

namespace {

using engine::GameObject;
using engine::Time;
using testing_support::RecordingComponent;
using Frames = std::vector<uint64_t>;
using Hook = RecordingComponent::Hook;

constexpr float kFrame = 0.05f;

class DelayedCallTest : public testing_support::RecordingEngineTest {
protected:
    DelayedCallTest() {
        gun.defineOperation("fire", [this] { fired.push_back(Time::frameCount()); });
        gun.defineOperation("reload", [this] { reloaded.push_back(Time::frameCount()); });
    }

    // A callable that reaches into the component, as game code's do.
    void FireLater(float seconds) {
        gun.callLater([this] { gun.callOperation("fire"); }, seconds);
    }

    // Set before the constructor's body runs, which is what lets that body define operations on
    // it. The world must therefore exist once the base class is constructed.
    RecordingComponent& gun = Record(world().createObject("Gun"), "Gun");
    Frames fired;
    Frames reloaded;
};

struct TimingCase : testing_support::NamedCase {
    bool byName;
    float seconds;
    float timeScale;
    uint64_t frame;
};

class DelayedCallTimingTest : public DelayedCallTest,
                              public ::testing::WithParamInterface<TimingCase> {};

TEST_P(DelayedCallTimingTest, ACallRunsOnceItsDelayHasPassedInGameTime) {
    const TimingCase& c = GetParam();
    engine().clock().setTimeScale(c.timeScale);
    if (c.byName) {
        gun.callLater("fire", c.seconds);
        EXPECT_TRUE(gun.isCallPending("fire"));
    } else {
        FireLater(c.seconds);
    }
    // Ten frames more than needed, so a call that ran a second time would show as an extra entry.
    Step(static_cast<int>(c.frame) + 10, kFrame);
    EXPECT_EQ(fired, (Frames{c.frame}));
    EXPECT_FALSE(gun.isCallPending("fire"));
}

// The expected frame is the delay divided by the game time of one frame: 1.0 / 0.05 = 20 at full
// speed and 1.0 / (0.05 × 0.5) = 40 at half speed.
const TimingCase kTimingCases[] = {
    {{"ByName"}, true, 1.0f, 1.0f, 20},
    {{"Callable"}, false, 1.0f, 1.0f, 20},
    {{"ByNameAtHalfSpeed"}, true, 1.0f, 0.5f, 40},
    {{"CallableAtHalfSpeed"}, false, 1.0f, 0.5f, 40},
    {{"NoDelayStillWaitsAFrame"}, true, 0.0f, 1.0f, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, DelayedCallTimingTest, ::testing::ValuesIn(kTimingCases),
                         testing_support::CaseName());

TEST_F(DelayedCallTest, ACallMadeDuringAFrameRunsInALaterOne) {
    Step(2);
    // Two frames have passed, so this queues the call inside the update of frame 3. Even with no
    // delay it must wait for frame 4.
    gun.once(Hook::Update, [this] { gun.callLater("fire", 0.0f); });
    Step(2);
    EXPECT_EQ(fired, (Frames{4}));
}

TEST_F(DelayedCallTest, CallsRunWhileTheObjectIsInactive) {
    gun.callLater("fire", 0.5f);
    FireLater(0.5f);
    // Both the component and its object are off, yet the two calls still come due at 0.5 / 0.05 =
    // 10 frames.
    gun.setEnabled(false);
    gun.gameObject().setActive(false);
    Step(20, kFrame);
    EXPECT_EQ(fired, (Frames{10, 10}));
}

struct DropCase : testing_support::NamedCase {
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*destroy)(RecordingComponent& gun);
};

class DelayedCallDropTest : public DelayedCallTest,
                            public ::testing::WithParamInterface<DropCase> {};

TEST_P(DelayedCallDropTest, CallsAreDroppedWithTheirComponent) {
    gun.callLater("fire", 0.5f);
    FireLater(0.5f);
    GetParam().destroy(gun);
    Step(20, kFrame);
    EXPECT_TRUE(fired.empty());
}

const DropCase kDropCases[] = {
    {{"ObjectDestroyed"},
     [](RecordingComponent& gun) { gun.gameObject().world().destroy(gun.gameObject()); }},
    {{"ComponentDestroyed"},
     [](RecordingComponent& gun) { gun.gameObject().world().destroy(gun); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, DelayedCallDropTest, ::testing::ValuesIn(kDropCases),
                         testing_support::CaseName());

TEST_F(DelayedCallTest, CancelCallsDropsEveryPendingCallOfThatOperationOnly) {
    gun.callLater("fire", 0.5f);
    gun.callLater("fire", 1.0f);
    gun.callLater("reload", 0.5f);
    GameObject& other = world().createObject("OtherGun");
    RecordingComponent& otherGun = Record(other, "OtherGun");
    // Writes 0 instead of the frame number, so its entry cannot be mistaken for one of the first
    // gun's calls, which would write 10 or 20.
    otherGun.defineOperation("fire", [this] { fired.push_back(0); });
    otherGun.callLater("fire", 0.5f);

    gun.cancelCalls("fire");
    EXPECT_FALSE(gun.isCallPending("fire"));
    EXPECT_TRUE(gun.isCallPending("reload"));
    EXPECT_TRUE(otherGun.isCallPending("fire"));
    Step(40, kFrame);
    EXPECT_EQ(fired, (Frames{0})) << "only the other gun's call is left";
    EXPECT_EQ(reloaded, (Frames{10}));
}

TEST_F(DelayedCallTest, AnUnknownOperationLogsAWarning) {
    // Queueing an undefined name does not fail the test here; one frame later the warning is in
    // the log and the call no longer counts as pending.
    gun.callLater("jam", 0.0f);
    Step();
    EXPECT_TRUE(log.contains("delayed call: \"Gun\" has no operation named \"jam\""));
    EXPECT_FALSE(gun.isCallPending("jam"));
}

}  // namespace
