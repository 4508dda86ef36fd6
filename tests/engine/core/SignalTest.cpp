/*
 * Checks which handlers a signal calls, in what order, and when handlers leave its list. The
 * handlers write to one shared record, so comparing it after a raise shows both who was called and
 * in what sequence. Removal goes by a binding, the pair of target and operation, and not by the
 * function, which is why the tests can remove with an empty one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/SignalTarget.h"
#include "engine/scene/World.h"
#include "tests/support/EngineTest.h"

namespace {

using Calls = std::vector<std::string>;
using Signal = engine::Signal<int>;

class SignalTest : public testing_support::EngineTest {
protected:
    // A handler bound to `target` and `operation` that records its name and the value.
    Signal::Handler Recording(const engine::EngineObject& target, std::string operation) {
        // The lambda takes its own copy of the name, while `this` ties the handler to the life of
        // the fixture.
        return {engine::signalTarget(target), operation, [this, operation](int value) {
                    calls.push_back(operation + " " + std::to_string(value));
                }};
    }

    Calls calls;
};

TEST_F(SignalTest, RemovalTakesTheLastHandlerOfTheSameTargetAndOperation) {
    engine::GameObject& ship = world().createObject("Ship");
    engine::GameObject& turret = world().createObject("Turret");
    Signal signal;
    signal.add(Recording(ship, "Enter"));
    signal.add(Recording(turret, "Enter"));
    signal.add(Recording(ship, "Exit"));
    signal.add(Recording(ship, "Enter"));

    // A handler made anew for the same binding removes; another target's or
    // operation's does not.
    signal.remove({engine::signalTarget(ship), "Enter", {}});
    signal.remove({engine::signalTarget(turret), "Exit", {}});
    signal.raise(1);
    // The order tells which one went: without the last ship handler the record ends in Exit; had
    // the first gone, it would read Enter, Exit, Enter.
    EXPECT_EQ(calls, (Calls{"Enter 1", "Enter 1", "Exit 1"}));
    EXPECT_EQ(signal.size(), 3u);

    calls.clear();
    signal.remove({engine::signalTarget(ship), "Enter", {}});
    // Nothing matches any more, and the call must leave the rest of the list as it is.
    signal.remove({engine::signalTarget(ship), "Enter", {}});
    signal.raise(2);
    EXPECT_EQ(calls, (Calls{"Enter 2", "Exit 2"})) << "the turret's and the exit stay";
}

TEST_F(SignalTest, AHandlerWhoseTargetIsGoneIsSkippedAndDropped) {
    engine::GameObject& kept = world().createObject("Kept");
    engine::GameObject& gone = world().createObject("Gone");
    Signal signal;
    signal.add(Recording(gone, "Gone"));
    signal.add(Recording(kept, "Kept"));
    signal.add([this](int value) { calls.push_back("untargeted " + std::to_string(value)); });
    world().destroy(gone);
    Step();

    signal.raise(3);
    EXPECT_EQ(calls, (Calls{"Kept 3", "untargeted 3"}));
    // Three were added, and the raise leaves the two it could call; a handler without a target has
    // no object to lose.
    EXPECT_EQ(signal.size(), 2u);
    signal.remove({engine::signalTarget(kept), "Kept", {}});
    EXPECT_EQ(signal.size(), 1u);
    EXPECT_FALSE(signal.empty());
}

TEST_F(SignalTest, ARaiseInProgressCallsTheListAsItWasWhenItBegan) {
    engine::GameObject& owner = world().createObject("Owner");
    Signal signal;
    signal.add({engine::signalTarget(owner), "Changer", [&](int value) {
                    calls.push_back("changer " + std::to_string(value));
                    signal.remove({engine::signalTarget(owner), "Later", {}});
                    signal.add(Recording(owner, "Added"));
                }});
    signal.add(Recording(owner, "Later"));

    signal.raise(1);
    EXPECT_EQ(calls, (Calls{"changer 1", "Later 1"}))
        << "removed and added only for the next raise";
    calls.clear();
    // The changer adds a second "Added" during this raise too, but only the one from the first
    // raise is called.
    signal.raise(2);
    EXPECT_EQ(calls, (Calls{"changer 2", "Added 2"}));
}

TEST_F(SignalTest, TheSetUpsHandlersRunFirstAndOutliveAClear) {
    Signal signal;
    // Added first, yet expected after both set-up handlers: the order of adding does not decide
    // between the two kinds.
    signal.add([this](int) { calls.push_back("run time"); });
    signal.addSetup([this](int) { calls.push_back("set-up 1"); });
    signal.addSetup([this](int) { calls.push_back("set-up 2"); });
    signal.raise(0);
    signal.clear();
    signal.raise(0);
    EXPECT_EQ(calls, (Calls{"set-up 1", "set-up 2", "run time", "set-up 1", "set-up 2"}));
    EXPECT_EQ(signal.setupCount(), 2u);
}

}  // namespace
