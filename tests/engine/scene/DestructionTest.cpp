/*
 * Pins down when destroyed objects and components go and which hooks they run on the way out.
 * Recorders add their hook calls to one event list, a frame is run, and the list is compared in
 * exact order. A destroy call marks its target, which still gets the rest of the frame's hooks and
 * is removed after lateUpdate. The tests empty the list with Take before the act under test, so
 * that setup events stay out of the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/World.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/engine/support/RecordingEngineTest.h"

namespace {

using engine::GameObject;
using engine::Handle;
using testing_support::RecordingComponent;
using Events = std::vector<std::string>;
using Hook = RecordingComponent::Hook;

class DestructionTest : public testing_support::RecordingEngineTest {};

TEST_F(DestructionTest, DestroyTakesEffectAtTheEndOfTheFrameWithTheChildren) {
    GameObject& ship = world().createObject("Ship");
    RecordingComponent& hull = Record(ship, "Ship");
    Record(world().createObject("Turret", &ship.transform()), "Turret");
    RecordingComponent& pilot = Record(world().createObject("Pilot"), "Pilot");
    // Gets the start hooks out of the way; Take then drops them together with awake and onEnable.
    Frame();
    Take();
    const Handle<GameObject> handle(ship);

    pilot.once(Hook::Update, [&] {
        // Called on a component, yet the whole object goes, as the next check shows. Passing a
        // component to world().destroy removes that component alone.
        hull.destroy();
        EXPECT_TRUE(ship.isPendingDestroy());
        EXPECT_TRUE(ship.activeInHierarchy()) << "nothing changes before the frame ends";
    });
    Frame();
    // The tree is disabled as a whole before its first onDestroy, parent before child in both
    // rounds.
    EXPECT_EQ(Take(), (Events{"fixedUpdate Ship", "fixedUpdate Turret", "fixedUpdate Pilot",
                              "update Ship", "update Turret", "update Pilot", "lateUpdate Ship",
                              "lateUpdate Turret", "lateUpdate Pilot", "onDisable Ship",
                              "onDisable Turret", "onDestroy Ship", "onDestroy Turret"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(world().find("Turret"), nullptr);
    EXPECT_EQ(world().objectCount(), 1u);
}

struct DestroyHooksCase : testing_support::NamedCase {
    // Leaves the recorder "A" on `object` in the state under test.
    void (*prepare)(GameObject& object, RecordingComponent& a);
    // What the frame of the destruction records, including its ordinary frame hooks if the
    // recorder is still active.
    Events expected;
};

// Uses WithParamInterface because TestWithParam would bring in a second ::testing::Test base
// beside the one of the fixture.
class DestroyHooksTest : public DestructionTest,
                         public ::testing::WithParamInterface<DestroyHooksCase> {};

TEST_P(DestroyHooksTest, OnDestroyRunsOnlyForComponentsWhoseAwakeRan) {
    GameObject& object = world().createObject("Object");
    // Switched off before the recorder is added, so awake is held back until `prepare` decides
    // whether it runs.
    object.setActive(false);
    RecordingComponent& a = Record(object, "A");
    GetParam().prepare(object, a);
    Frame();
    Take();

    world().destroy(object);
    Frame();
    EXPECT_EQ(Take(), GetParam().expected);
}

// Whether onDestroy runs depends on awake, and awake on the object having been active.
// "DisabledComponent" therefore wakes without being enabled and gets onDestroy with no onDisable,
// while "NeverActive" gets nothing.
const DestroyHooksCase kDestroyHooksCases[] = {
    {{"Active"},
     [](GameObject& o, RecordingComponent&) { o.setActive(true); },
     {"fixedUpdate A", "update A", "lateUpdate A", "onDisable A", "onDestroy A"}},
    {{"DeactivatedAfterAwake"},
     [](GameObject& o, RecordingComponent&) {
         // Runs awake and onEnable, and the next line onDisable, so onDestroy is all that is left
         // for the destruction.
         o.setActive(true);
         o.setActive(false);
     },
     {"onDestroy A"}},
    {{"DisabledComponent"},
     [](GameObject& o, RecordingComponent& a) {
         // Has to come before the activation, or onEnable would run and the case would match
         // "DeactivatedAfterAwake".
         a.setEnabled(false);
         o.setActive(true);
     },
     {"onDestroy A"}},
    {{"NeverActive"}, [](GameObject&, RecordingComponent&) {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DestroyHooksTest, ::testing::ValuesIn(kDestroyHooksCases),
                         testing_support::CaseName());

TEST_F(DestructionTest, DestroyingAComponentLeavesItsObjectAndTheOtherComponents) {
    GameObject& ship = world().createObject("Ship");
    RecordingComponent& engine = Record(ship, "Engine");
    RecordingComponent& shield = Record(ship, "Shield");
    Frame();
    Take();
    const Handle<RecordingComponent> handle(engine);

    world().destroy(engine);
    EXPECT_TRUE(handle) << "the component goes at the end of the frame";
    Frame();
    EXPECT_EQ(Take(), (Events{"fixedUpdate Engine", "fixedUpdate Shield", "update Engine",
                              "update Shield", "lateUpdate Engine", "lateUpdate Shield",
                              "onDisable Engine", "onDestroy Engine"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(ship.componentCount(), 1u);
    EXPECT_EQ(ship.getComponent<RecordingComponent>(), &shield);
    Frame();
    EXPECT_EQ(Take(), (Events{"fixedUpdate Shield", "update Shield", "lateUpdate Shield"}));
}

TEST_F(DestructionTest, ADestroyHookCanDestroyMoreInTheSameFrameAndRepeatsAreIgnored) {
    GameObject& ship = world().createObject("Ship");
    GameObject& escort = world().createObject("Escort");
    // Runs while the world is already removing things; the escort has to go in the same pass and
    // not a frame later.
    Record(ship, "Ship").on(Hook::OnDestroy, [&] { world().destroy(escort); });
    Record(escort, "Escort");
    // No frame has run yet, so the start hooks show up in the list expected below.
    Take();

    world().destroy(ship);
    // The repeat adds nothing: onDisable and onDestroy of the ship appear once.
    world().destroy(ship);
    Frame();
    // The escort is disabled after the ship's onDestroy, since it was marked from there. A child
    // would have been disabled together with its parent.
    EXPECT_EQ(Take(),
              (Events{"start Ship", "start Escort", "fixedUpdate Ship", "fixedUpdate Escort",
                      "update Ship", "update Escort", "lateUpdate Ship", "lateUpdate Escort",
                      "onDisable Ship", "onDestroy Ship", "onDisable Escort", "onDestroy Escort"}));
    EXPECT_EQ(world().objectCount(), 0u);
}

}  // namespace
