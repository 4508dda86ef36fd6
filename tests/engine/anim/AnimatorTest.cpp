/*
 * Checks how an animator moves between the states of a controller, fires their events, and reports
 * names it cannot resolve. The fixture builds a three-state controller and an object that carries
 * it together with an event receiver. Tests then set parameters or cross-fade, let time pass, and
 * read the current state, the event counts or the log. Time passes through the engine's frames, or
 * straight through `advance` where the length of a step has to be exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationService.h"
#include "engine/anim/Animator.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorState;
using engine::AnimatorTransitionSpec;
using engine::GameObject;

// Counts the animation events it receives, as a game component would.
class EventCounter : public engine::Component {
public:
    // An event finds its receiver by operation name, so these names must match the `.operation`
    // strings in Soldier(). A test may define one of them anew to run its own code on the event.
    EventCounter() {
        defineOperation("OnStep", [this] { ++steps; });
        defineOperation("OnEnd", [this] { ++ends; });
    }
    int steps = 0;
    int ends = 0;
};

class AnimatorTest : public testing_support::EngineTest {
protected:
    // A soldier: Idle (2 s, loops), Run (1 s, loops, "OnStep" at 0.5),
    // Attack (0.5 s, once, "OnEnd" at its end, back to Idle at exit time 1).
    std::shared_ptr<AnimatorController> Soldier() {
        auto c = std::make_shared<AnimatorController>("Soldier");
        c->addFloat("Speed", 0.0f);
        c->addBool("Holstered");
        c->addTrigger("Fight");
        const int base = c->addLayer("Base");
        // Idle is added first, and an animator given this controller starts in it; the tests rely
        // on that order.
        c->addState(base, {.name = "Idle", .length = 2.0f, .pose = "Idle"});
        c->addState(base, {.name = "Run",
                           .length = 1.0f,
                           .pose = "Run",
                           .events = {{.time = 0.5f, .operation = "OnStep"}}});
        // Event times are shares of the state's length, not seconds: 1.0 of 0.5 s fires OnEnd half
        // a second in. That is also the exit time of the transition back to Idle, so the event has
        // to fire before the state is left.
        c->addState(base, {.name = "Attack",
                           .length = 0.5f,
                           .loop = false,
                           .events = {{.time = 1.0f, .operation = "OnEnd"}}});
        c->addTransition(base, {.from = "Idle",
                                .to = "Run",
                                .conditions = {{"Speed", AnimatorConditionMode::Greater, 0.5f}},
                                .duration = 0.2f});
        c->addTransition(base, {.from = "Run",
                                .to = "Idle",
                                .conditions = {{"Speed", AnimatorConditionMode::Less, 0.5f}},
                                .duration = 0.2f});
        // Without a `from` the transition applies in any state, so the trigger can interrupt Idle
        // as well as Run.
        c->addTransition(base, {.to = "Attack",
                                .conditions = {{"Fight", AnimatorConditionMode::Trigger}},
                                .duration = 0.0f});
        // There is no condition here: the exit time alone ends Attack, after one full pass.
        c->addTransition(base,
                         {.from = "Attack", .to = "Idle", .exitTime = 1.0f, .duration = 0.0f});
        return c;
    }

    // An object with a "Body/Leg" child, an Animator and an EventCounter.
    Animator& Spawn(std::shared_ptr<AnimatorController> controller) {
        GameObject& object = world().createObject("Soldier");
        GameObject& body = world().createObject("Body", &object.transform());
        world().createObject("Leg", &body.transform());
        // The counter sits on the same object as the animator, where the animator's events look
        // for a receiver.
        counter = &object.addComponent<EventCounter>();
        Animator& animator = object.addComponent<Animator>();
        animator.setController(std::move(controller));
        return animator;
    }

    float LegPitch() { return world().find("Soldier/Body/Leg")->transform().localEulerAngles().x; }

    // Belongs to the object of the latest Spawn; a second Spawn in a test redirects it.
    EventCounter* counter = nullptr;
};

TEST_F(AnimatorTest, TransitionsFollowTheParametersAndTriggersAreConsumed) {
    Animator& animator = Spawn(Soldier());
    EXPECT_EQ(animator.currentStateName(), "Idle");
    animator.setFloat("Speed", 3.0f);
    // One frame is enough to start the fade but not to finish it, so Idle is still current and Run
    // is only the next state.
    Step();
    EXPECT_TRUE(animator.isInTransition());
    EXPECT_EQ(animator.nextStateName(), "Run");
    Simulate(0.3f);
    EXPECT_EQ(animator.currentStateName(), "Run");
    EXPECT_FALSE(animator.isInTransition());

    // The trigger's transition has no duration, so a single frame makes Attack current without a
    // fade. Taking it clears the trigger; left set, it would match again from any state.
    animator.setTrigger("Fight");
    Step();
    EXPECT_EQ(animator.currentStateName(), "Attack");
    EXPECT_FALSE(animator.getTrigger("Fight"));
    // Attack leaves at its exit time, after half a second.
    Simulate(0.4f);
    EXPECT_EQ(animator.currentStateName(), "Attack");
    // This comes to about 0.55 s in Attack, just past its 0.5 s. The wait is kept short on
    // purpose: Speed already calls for Run, but Idle stays current until that 0.2 fade is over.
    Simulate(0.15f);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_EQ(counter->ends, 1);
    // Speed is still 3: back to Run.
    Simulate(0.3f);
    EXPECT_EQ(animator.currentStateName(), "Run");
}

TEST_F(AnimatorTest, AnEventFiresOnceEachTimeItsStatePassesItsTime) {
    Animator& animator = Spawn(Soldier());
    // Speed has to stay above 0.5, or the transition from Run back to Idle would end the loop
    // being counted.
    animator.setFloat("Speed", 3.0f);
    animator.crossFade("Run", 0.0f);
    // Ten runs of one second.
    Simulate(10.0f);
    EXPECT_EQ(counter->steps, 10);
    // A single frame longer than two runs passes the event twice. (The clock
    // holds a frame to 0.1 s, so the animator is advanced directly.)
    counter->steps = 0;
    // Run has played about 10 passes, so this step goes from 10.0 to 12.2 and crosses the event at
    // 10.5 and 11.5.
    animator.advance(2.2f);
    EXPECT_EQ(counter->steps, 2);
    // A short frame that ends right on the event fires it, the next one not again.
    animator.crossFade("Run", 0.0f, 0, 0.25f);
    counter->steps = 0;
    // Run was entered at 0.25 of its 1 s length, so this step ends on 0.5 exactly, a sum that
    // floats hold without rounding. The next step covers 0.5 to 0.6 and must not count its own
    // starting point.
    animator.advance(0.25f);
    animator.advance(0.1f);
    EXPECT_EQ(counter->steps, 1);
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverIsALogLine) {
    auto controller = std::make_shared<AnimatorController>("Lonely");
    const int base = controller->addLayer("Base");
    // The spawned object's counter defines only OnStep and OnEnd, so OnWave finds nobody to take
    // it.
    controller->addState(base, {.name = "Wave", .events = {{.time = 0.5f, .operation = "OnWave"}}});
    Spawn(controller);
    Simulate(0.6f);
    EXPECT_TRUE(
        log.contains("animation event \"OnWave\" of state \"Wave\" on \"Soldier\" has no "
                     "receiver"));
}

TEST_F(AnimatorTest, ACrossFadeBlendsFromOneStateToTheNextOverItsShareOfTheLength) {
    Animator& animator = Spawn(Soldier());
    animator.setFloat("Speed", 3.0f);
    // Run is 1 s long: a fade of 0.5 of it takes half a second, starting Run
    // halfway through.
    animator.crossFade("Run", 0.5f, 0, 0.5f);
    Simulate(0.25f);
    // The share is of the target's length: 0.25 s of a 0.5 s fade is half. Measured against Idle's
    // 2 s, the fade would take 1 s and stand at a quarter.
    EXPECT_NEAR(animator.transitionProgress(), 0.5f, 0.05f);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    Simulate(0.3f);
    EXPECT_EQ(animator.currentStateName(), "Run");
    // Run began at 0.5 and has played for 0.55 s of its 1 s, fade included. The normalized time
    // goes on counting past 1 instead of wrapping to 0.05.
    EXPECT_NEAR(animator.normalizedTime(), 0.5f + 0.55f, 0.03f);

    // The first request names an unknown state, the second a layer that does not exist. Both are
    // refused with a log line and leave the playing state alone.
    animator.crossFade("Nowhere", 0.1f);
    animator.crossFade("Run", 0.1f, 7);
    EXPECT_TRUE(
        log.contains("animator on \"Soldier\" cannot cross-fade to \"Nowhere\": layer 0 "
                     "has no such state"));
    EXPECT_TRUE(
        log.contains("animator on \"Soldier\" cannot cross-fade to \"Run\": there is no "
                     "layer 7"));
    EXPECT_EQ(animator.currentStateName(), "Run");
}

TEST_F(AnimatorTest, SwappingTheControllerKeepsParametersOfTheSameNameAndKind) {
    Animator& animator = Spawn(Soldier());
    animator.setFloat("Speed", 2.5f);
    animator.setBool("Holstered", true);
    Simulate(0.5f);
    auto rifle = std::make_shared<AnimatorController>("Rifle");
    rifle->addFloat("Speed", 0.0f);
    rifle->addFloat("Holstered", 0.0f);  // same name, another kind
    rifle->addBool("Aim", true);
    const int base = rifle->addLayer("Base");
    rifle->addState(base, {.name = "Ready"});
    animator.setController(rifle);
    // Speed keeps its 2.5 over the new controller's default of 0. Holstered was a bool, so its
    // value is dropped and the float default counts, while Aim is new and starts at its own
    // default, true.
    EXPECT_EQ(animator.getFloat("Speed"), 2.5f);
    EXPECT_EQ(animator.getFloat("Holstered"), 0.0f);
    EXPECT_TRUE(animator.getBool("Aim"));
    EXPECT_EQ(animator.currentStateName(), "Ready");

    // A setter of the wrong kind must not convert or overwrite the value: Speed is still 2.5
    // afterwards. Fight existed in the old controller only, so it went with the swap.
    animator.setBool("Speed", true);
    animator.setTrigger("Fight");
    EXPECT_TRUE(
        log.contains("animator on \"Soldier\" cannot set bool \"Speed\": it is a float, "
                     "not a bool"));
    EXPECT_TRUE(
        log.contains("animator on \"Soldier\" cannot set trigger \"Fight\": there is no "
                     "such parameter"));
    EXPECT_EQ(animator.getFloat("Speed"), 2.5f);
}

TEST_F(AnimatorTest, AnEventCanSwapTheControllerWhileItsStatePlays) {
    Animator& animator = Spawn(Soldier());
    auto next = Soldier();
    // The swap happens inside the animator's own update. The test keeps no pointer to the first
    // controller, so the animator must not go on using the state that fired the event once this
    // returns.
    counter->defineOperation("OnEnd", [&] { animator.setController(next); });
    animator.setTrigger("Fight");
    Simulate(0.6f);
    EXPECT_EQ(animator.controller(), next);
    // The new controller starts afresh in Idle, and Speed is still 0, so nothing leads on to Run.
    EXPECT_EQ(animator.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ControllersRefuseNamesThatDoNotResolve) {
    AnimatorController c("Broken");
    c.addBool("Aim");
    const int base = c.addLayer("Base");
    c.addState(base, {.name = "Idle"});
    EXPECT_FALSE(c.addTransition(base, {.from = "Idle", .to = "Fly"}));
    // Aim is a bool and cannot be compared with a number, so the whole transition is left out, not
    // just its condition.
    EXPECT_FALSE(c.addTransition(
        base, {.to = "Idle", .conditions = {{"Aim", AnimatorConditionMode::Greater, 1.0f}}}));
    EXPECT_FALSE(c.addTransition(base, {.to = "Idle", .conditions = {{"Jump"}}}));
    // Only layer 0 exists. A refused state gives -1 where an accepted one gives an index.
    EXPECT_EQ(c.addState(3, {.name = "Lost"}), -1);
    EXPECT_TRUE(
        log.contains("animator controller \"Broken\": transition \"Idle\" -> \"Fly\" is "
                     "left out: there is no state \"Fly\""));
    EXPECT_TRUE(
        log.contains("animator controller \"Broken\": transition \"any state\" -> \"Idle\" "
                     "is left out: parameter \"Aim\" is of another kind"));
    EXPECT_TRUE(
        log.contains("animator controller \"Broken\": transition \"any state\" -> \"Idle\" "
                     "is left out: there is no parameter \"Jump\""));
    EXPECT_TRUE(
        log.contains("animator controller \"Broken\": cannot add state \"Lost\": there is "
                     "no layer 3"));
    // A refused transition must leave nothing behind in the layer.
    EXPECT_TRUE(c.layers()[0].transitions.empty());
}

// Pooled objects go inactive and active again; the latest animator to join
// is the one at the end of the service's list.
TEST_F(AnimatorTest, AnAnimatorSwitchedOffAndOnAgainKeepsPlaying) {
    Animator& first = Spawn(Soldier());
    Animator& last = Spawn(Soldier());
    // The order matters: `last` is switched while it is the latest to have joined, then `first`
    // while another animator stands behind it. Both must still be advanced afterwards.
    for (Animator* animator : {&last, &first}) {
        animator->gameObject().setActive(false);
        animator->gameObject().setActive(true);
    }
    last.setFloat("Speed", 3.0f);
    first.setFloat("Speed", 3.0f);
    Simulate(0.3f);
    EXPECT_EQ(last.currentStateName(), "Run");
    EXPECT_EQ(first.currentStateName(), "Run");
}

}  // namespace
