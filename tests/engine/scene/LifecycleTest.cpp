/*
 * Pins down the order of hooks over a component's life: awake when its object is first active,
 * onEnable if it is enabled too, start once before its first frame hook, then fixedUpdate, update
 * and lateUpdate. Recorders write to one event list, and Take hands over what has gathered since
 * the last call, so the tests compare exact sequences. Hooks set off by a switch run inside the
 * call that makes it, while start waits for a frame. Small counting components check that a frame
 * calls just the hooks that were overridden.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/engine/support/RecordingEngineTest.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Template;
using testing_support::RecordingComponent;
using Events = std::vector<std::string>;
using Hook = RecordingComponent::Hook;

class LifecycleTest : public testing_support::RecordingEngineTest {};

TEST_F(LifecycleTest, AddingToAnActiveObjectRunsAwakeAndOnEnableBeforeReturning) {
    GameObject& ship = world().createObject("Ship");
    RecordingComponent& a = Record(ship, "A");
    // No frame has run since the recorder was added, so both hooks ran inside the adding call;
    // start is missing because it waits for a frame.
    EXPECT_EQ(Take(), (Events{"awake A", "onEnable A"}));
    EXPECT_TRUE(a.isActiveAndEnabled());

    Frame();
    EXPECT_EQ(Take(), (Events{"start A", "fixedUpdate A", "update A", "lateUpdate A"}));
}

TEST_F(LifecycleTest, StartRunsOnceAndNotAgainAfterReenabling) {
    GameObject& ship = world().createObject("Ship");
    RecordingComponent& a = Record(ship, "A");
    Frame();
    Take();

    // Four switches, two on the component and two on its object, each run their hook at once. None
    // of them brings back start, which the frame below would otherwise show first.
    a.setEnabled(false);
    a.setEnabled(true);
    ship.setActive(false);
    ship.setActive(true);
    Frame();
    EXPECT_EQ(Take(), (Events{"onDisable A", "onEnable A", "onDisable A", "onEnable A",
                              "fixedUpdate A", "update A", "lateUpdate A"}));
}

// A tree for the activity cases: `object` (with the recorder "A") under
// `parent`, and an unrelated top-level object `elsewhere`.
struct Tree {
    GameObject& parent;
    GameObject& object;
    // A second place to move `object` to, active unless a case switches it off.
    GameObject& elsewhere;
};

struct FirstActivationCase : testing_support::NamedCase {
    bool componentEnabled;
    // Makes `object` inactive in the hierarchy before the component is added.
    void (*deactivate)(Tree& tree);
    // Makes `object` active in the hierarchy for the first time. That need not be a setActive on
    // it: its parent can be switched on, or it can be moved elsewhere.
    void (*activate)(Tree& tree);
    // What runs inside `activate` itself, before a frame follows.
    Events onActivation;
    Events nextFrame;
};

class FirstActivationTest : public LifecycleTest,
                            public ::testing::WithParamInterface<FirstActivationCase> {};

TEST_P(FirstActivationTest, AwakeWaitsForTheFirstActivationAndNothingRunsBefore) {
    const FirstActivationCase& c = GetParam();
    GameObject& parent = world().createObject("Parent");
    Tree tree{parent, world().createObject("Object", &parent.transform()),
              world().createObject("Elsewhere")};
    // Has to come before the recorder is added, as adding to an active object would run awake at
    // once.
    c.deactivate(tree);
    RecordingComponent& a = Record(tree.object, "A");
    // Set while awake is still pending; the switch itself must run no hook either.
    a.setEnabled(c.componentEnabled);
    // Several frames, to show that awake waits for the activation and is not just a frame late.
    Frame(3);
    EXPECT_EQ(Take(), Events{}) << "a component on an inactive object runs nothing";

    c.activate(tree);
    EXPECT_EQ(Take(), c.onActivation);
    Frame();
    EXPECT_EQ(Take(), c.nextFrame);
}

// Has to stand above the table, which copies it: globals of one file are initialised from top to
// bottom, so further down it would be copied before it was filled.
const Events kFirstFrame{"start A", "fixedUpdate A", "update A", "lateUpdate A"};

// Awake asks for an active object, onEnable for an enabled component as well. "DisabledComponent"
// therefore wakes on activation, gets no onEnable, and has no start or frame hook in the next
// frame.
const FirstActivationCase kFirstActivationCases[] = {
    {{"InactiveObject"},
     true,
     [](Tree& t) { t.object.setActive(false); },
     [](Tree& t) { t.object.setActive(true); },
     {"awake A", "onEnable A"},
     kFirstFrame},
    {{"InactiveParent"},
     true,
     [](Tree& t) { t.parent.setActive(false); },
     [](Tree& t) { t.parent.setActive(true); },
     {"awake A", "onEnable A"},
     kFirstFrame},
    {{"MovedOutOfAnInactiveParent"},
     true,
     [](Tree& t) { t.parent.setActive(false); },
     [](Tree& t) { t.object.transform().setParent(&t.elsewhere.transform()); },
     {"awake A", "onEnable A"},
     kFirstFrame},
    {{"DisabledComponent"},
     false,
     [](Tree& t) { t.object.setActive(false); },
     [](Tree& t) { t.object.setActive(true); },
     {"awake A"},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FirstActivationTest, ::testing::ValuesIn(kFirstActivationCases),
                         testing_support::CaseName());

struct ActivityCase : testing_support::NamedCase {
    // Called when A has already had its first frame, so neither awake nor start can appear among
    // the events.
    void (*change)(Tree& tree, RecordingComponent& a);
    Events expected;
};

class ActivityTest : public LifecycleTest, public ::testing::WithParamInterface<ActivityCase> {};

TEST_P(ActivityTest, EnableAndDisableFollowActivityInTheHierarchy) {
    GameObject& parent = world().createObject("Parent");
    Tree tree{parent, world().createObject("Object", &parent.transform()),
              world().createObject("Elsewhere")};
    RecordingComponent& a = Record(tree.object, "A");
    Frame();
    Take();

    // No frame follows, so the list holds just what the change itself sets off.
    GetParam().change(tree, a);
    EXPECT_EQ(Take(), GetParam().expected);
}

// A recorder is active when it is enabled and its object and the parents above are switched on,
// and a hook runs when that result flips, not at each switch. In "InactiveChildIgnoresItsParent"
// the first call turns it from true to false; the two on the parent leave it false, so one
// onDisable is all.
const ActivityCase kActivityCases[] = {
    {{"ParentDeactivated"},
     [](Tree& t, RecordingComponent&) { t.parent.setActive(false); },
     {"onDisable A"}},
    {{"ParentReactivated"},
     [](Tree& t, RecordingComponent&) {
         t.parent.setActive(false);
         t.parent.setActive(true);
     },
     {"onDisable A", "onEnable A"}},
    {{"InactiveChildIgnoresItsParent"},
     [](Tree& t, RecordingComponent&) {
         t.object.setActive(false);
         t.parent.setActive(false);
         t.parent.setActive(true);
     },
     {"onDisable A"}},
    {{"DisabledComponentIgnoresActivity"},
     [](Tree& t, RecordingComponent& a) {
         a.setEnabled(false);
         t.parent.setActive(false);
         t.parent.setActive(true);
     },
     {"onDisable A"}},
    {{"MovedUnderAnInactiveParent"},
     [](Tree& t, RecordingComponent&) {
         t.elsewhere.setActive(false);
         // Moving counts like switching: the new parent is inactive, so the object turns inactive
         // inside setParent.
         t.object.transform().setParent(&t.elsewhere.transform());
     },
     {"onDisable A"}},
    {{"SameStateAgain"},
     [](Tree& t, RecordingComponent& a) {
         // Both are already on, and setting the same value again runs nothing.
         t.object.setActive(true);
         a.setEnabled(true);
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ActivityTest, ::testing::ValuesIn(kActivityCases),
                         testing_support::CaseName());

struct MidFrameAddCase : testing_support::NamedCase {
    // The hook of A in which B is added to the same object.
    Hook addIn;
    // The length of each frame, which decides how many fixed steps fit into it.
    float frameTime;
    // One list of events for each frame to run, so its size is also the number of frames.
    std::vector<Events> frames;
};

class MidFrameAddTest : public LifecycleTest,
                        public ::testing::WithParamInterface<MidFrameAddCase> {};

TEST_P(MidFrameAddTest, AComponentAddedMidFrameStartsBeforeItsFirstFrameHook) {
    const MidFrameAddCase& c = GetParam();
    GameObject& ship = world().createObject("Ship");
    // Done once, as adding in each call would put another B on the ship every frame.
    Record(ship, "A").once(c.addIn, [&] { Record(ship, "B"); });
    Take();
    for (const Events& expected : c.frames) {
        Step(1, c.frameTime);
        EXPECT_EQ(Take(), expected);
    }
}

// B starts just before the first frame hook it gets, which need not be in a new frame. Added in
// the first of two fixed steps, it starts ahead of the second; added during update, it misses that
// frame's lateUpdate too and starts at the head of the next frame.
const MidFrameAddCase kMidFrameAddCases[] = {
    // Two physics steps in the frame: B starts between them.
    {{"DuringAFixedStep"},
     Hook::FixedUpdate,
     2 * engine::Clock::kFixedStep,
     {{"start A", "fixedUpdate A", "awake B", "onEnable B", "start B", "fixedUpdate A",
       "fixedUpdate B", "update A", "update B", "lateUpdate A", "lateUpdate B"}}},
    {{"DuringUpdate"},
     Hook::Update,
     engine::Clock::kFixedStep,
     {{"start A", "fixedUpdate A", "update A", "awake B", "onEnable B", "lateUpdate A"},
      {"start B", "fixedUpdate A", "fixedUpdate B", "update A", "update B", "lateUpdate A",
       "lateUpdate B"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MidFrameAddTest, ::testing::ValuesIn(kMidFrameAddCases),
                         testing_support::CaseName());

TEST_F(LifecycleTest, ATemplateCopyRunsItsHooksOnlyOnceTheWholeTreeIsBuilt) {
    const Template ship("Ship", [this](GameObject& root) {
        // The hook is set before the turret exists. Counting one child when it runs proves that
        // awake waited for the rest of the tree.
        Record(root, "Hull").on(Hook::Awake, [this, &root] {
            events.push_back("Hull sees " + std::to_string(root.transform().childCount()) +
                             " child");
        });
        // An object made through the world would normally wake its recorder at once; under a root
        // still being built it is held back too.
        Record(world().createObject("Turret", &root.transform()), "Turret");
        // Goes into the same list as the hooks, marking where the builder ended.
        events.push_back("built");
    });

    GameObject& copy = world().instantiate(ship);
    EXPECT_EQ(copy.name(), "Ship(Clone)");
    EXPECT_TRUE(copy.activeSelf());
    // After the builder the hooks go object by object: the hull is awake and enabled before the
    // turret wakes.
    EXPECT_EQ(Take(), (Events{"built", "awake Hull", "Hull sees 1 child", "onEnable Hull",
                              "awake Turret", "onEnable Turret"}));
}

TEST_F(LifecycleTest, ABuilderThatDeactivatesTheRootMakesAnInactiveCopy) {
    const Template ship("Ship", [this](GameObject& root) {
        Record(root, "Hull");
        // Comes after the recorder was added, yet its awake has not run: hooks wait for the end of
        // the builder, and by then the root is inactive.
        root.setActive(false);
    });

    GameObject& copy = world().instantiate(ship);
    EXPECT_FALSE(copy.activeSelf());
    Frame();
    EXPECT_EQ(Take(), Events{}) << "the copy's awake must not have run";

    copy.setActive(true);
    EXPECT_EQ(Take(), (Events{"awake Hull", "onEnable Hull"}));
}

TEST_F(LifecycleTest, ABuilderThatDisablesAComponentStillDefersItsAwake) {
    const Template ship("Ship", [this](GameObject& root) {
        // Switching the component off must neither wake it inside the builder nor cancel its
        // awake; what falls away is onEnable.
        Record(root, "Hull").setEnabled(false);
        events.push_back("built");
    });

    world().instantiate(ship);
    EXPECT_EQ(Take(), (Events{"built", "awake Hull"}));
}

// Overrides update only, so it is on no other frame hook's list.
class UpdateCounter : public Component {
public:
    int updates = 0;

protected:
    void update() override { ++updates; }
};

// Overrides fixedUpdate only.
class StepCounter : public Component {
public:
    int steps = 0;

protected:
    void fixedUpdate() override { ++steps; }
};

// Overrides no hook at all.
class Inert : public Component {};

TEST_F(LifecycleTest, ComponentsThatWroteAFrameHookKeepGettingItAmongOnesThatDidNot) {
    GameObject& ship = world().createObject("Ship");
    // The inert components stand between the counting ones, so positions on the object differ from
    // positions among the components that have a given hook.
    Inert& firstInert = ship.addComponent<Inert>();
    UpdateCounter& first = ship.addComponent<UpdateCounter>();
    ship.addComponent<Inert>();
    StepCounter& stepper = ship.addComponent<StepCounter>();
    UpdateCounter& second = ship.addComponent<UpdateCounter>();
    Frame(3);
    EXPECT_EQ(first.updates, 3);
    EXPECT_EQ(second.updates, 3);
    EXPECT_EQ(stepper.steps, 3);

    // Shuffle the lists.
    first.setEnabled(false);
    // Has no frame hook to lose, but switching it must not disturb the entries of the others.
    firstInert.setEnabled(false);
    stepper.setEnabled(false);
    Frame(2);
    EXPECT_EQ(first.updates, 3);
    // The one left enabled goes on from 3 to 3 + 2 = 5 while the other two stand still.
    EXPECT_EQ(second.updates, 5);
    EXPECT_EQ(stepper.steps, 3);

    first.setEnabled(true);
    firstInert.setEnabled(true);
    stepper.setEnabled(true);
    // Takes the whole object out and in again right after the single switches. Two frames then
    // have to add exactly 2 to each counter; a component entered twice would be called 4 times and
    // reach 7 in place of 5.
    ship.setActive(false);
    ship.setActive(true);
    Frame(2);
    EXPECT_EQ(first.updates, 5);
    EXPECT_EQ(second.updates, 7);
    EXPECT_EQ(stepper.steps, 5);
}

// A two-level hierarchy whose overrides call the base version, the second
// one written privately.
class Weapon : public Component {
public:
    int aims = 0;
    int steps = 0;

protected:
    void update() override {
        // The call to the empty-handed base must not cost the component its place: the test below
        // expects the hook again in every later frame.
        Component::update();
        ++aims;
    }
    void fixedUpdate() override {
        Component::fixedUpdate();
        ++steps;
    }
};

// Overrides update a second time and inherits fixedUpdate, so hooks written at different levels
// meet in one component.
class Rifle : public Weapon {
public:
    int shots = 0;

private:
    // Private, but still reached through the virtual call, since access is checked against the
    // type the call is made on.
    void update() override {
        Weapon::update();
        ++shots;
    }
};

TEST_F(LifecycleTest, AnOverrideThatCallsTheBaseHookKeepsRunningEveryFrame) {
    GameObject& soldier = world().createObject("Soldier");
    Rifle& rifle = soldier.addComponent<Rifle>();
    Frame(10);
    // A single update call moves both `shots` and `aims`, because each override calls the one
    // below it; `steps` comes from the inherited fixedUpdate.
    EXPECT_EQ(rifle.shots, 10);
    EXPECT_EQ(rifle.aims, 10);
    EXPECT_EQ(rifle.steps, 10);
    // fixedUpdate and update; nobody in the hierarchy wrote lateUpdate.
    EXPECT_EQ(world().frameHookCalls(), 2u);
}

TEST_F(LifecycleTest, AComponentWithNoFrameHookIsCalledByNoFrame) {
    GameObject& crate = world().createObject("Crate");
    for (int i = 0; i < 100; ++i) {
        crate.addComponent<Inert>();
    }
    Frame();
    // A hundred components on the object and not one call, so the cost of a frame follows the
    // hooks written and not the components present.
    EXPECT_EQ(world().frameHookCalls(), 0u);

    UpdateCounter& counter = crate.addComponent<UpdateCounter>();
    Frame();
    EXPECT_EQ(world().frameHookCalls(), 1u);
    counter.setEnabled(false);
    // No frame has run since the switch, so the number follows the enabled components at once and
    // is not a tally of calls already made.
    EXPECT_EQ(world().frameHookCalls(), 0u);
}

struct SwitchOffCase : testing_support::NamedCase {
    void (*switchOff)(RecordingComponent& b);
};

class SwitchOffTest : public LifecycleTest, public ::testing::WithParamInterface<SwitchOffCase> {};

TEST_P(SwitchOffTest, SwitchingOffALaterComponentDuringUpdateSkipsItThatFrame) {
    GameObject& first = world().createObject("First");
    GameObject& second = world().createObject("Second");
    RecordingComponent& a = Record(first, "A");
    RecordingComponent& b = Record(second, "B");
    Frame();
    Take();

    // A belongs to the object made first and updates before B, so B is switched off before its own
    // turn in the same round.
    a.once(Hook::Update, [&] { GetParam().switchOff(b); });
    Frame();
    // B's onDisable runs inside A's update. The fixedUpdate of B was already over; its update and
    // lateUpdate are left out.
    EXPECT_EQ(Take(), (Events{"fixedUpdate A", "fixedUpdate B", "update A", "onDisable B",
                              "lateUpdate A"}));
}

// Switching the component or its object has to give the same events.
const SwitchOffCase kSwitchOffCases[] = {
    {{"ComponentDisabled"}, [](RecordingComponent& b) { b.setEnabled(false); }},
    {{"ObjectDeactivated"}, [](RecordingComponent& b) { b.gameObject().setActive(false); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, SwitchOffTest, ::testing::ValuesIn(kSwitchOffCases),
                         testing_support::CaseName());

}  // namespace
