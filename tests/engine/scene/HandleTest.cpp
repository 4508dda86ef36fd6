/*
 * Checks that a handle gives its target while that lives and reads as none afterwards, even when
 * the target's slot holds a new object. The tests take handles first, destroy the target through
 * the world, run a step so that the removal happens, and then ask the same handles again.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/scene/Handle.h"
#include "engine/scene/World.h"
#include "tests/engine/support/RecordingEngineTest.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Handle;
using testing_support::RecordingComponent;

// Checked while compiling, so a change to the conversions stops the build before a test runs.
static_assert(std::is_convertible_v<Handle<RecordingComponent>, Handle<Component>>);
static_assert(!std::is_convertible_v<Handle<Component>, Handle<RecordingComponent>>,
              "a handle never narrows to a derived type");

class HandleTest : public testing_support::RecordingEngineTest {};

TEST_F(HandleTest, AHandleReadsAsNoneOnceItsTargetIsDestroyed) {
    EXPECT_FALSE(Handle<GameObject>());
    EXPECT_TRUE(Handle<GameObject>() == nullptr);

    GameObject& ship = world().createObject("Ship");
    // Sits on an object of its own, so destroying the ship does not take it along and the
    // component handle is tested for itself.
    RecordingComponent& shield = Record(world().createObject("Shield"), "Shield");
    const Handle<GameObject> object(ship);
    const Handle<RecordingComponent> component(shield);
    ASSERT_EQ(object.get(), &ship);
    ASSERT_EQ(component.get(), &shield);

    world().destroy(ship);
    world().destroy(shield);
    EXPECT_TRUE(object && component) << "both live until the end of the frame";
    Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_EQ(component.get(), nullptr);
    EXPECT_TRUE(object == nullptr);
    EXPECT_TRUE(component == nullptr);
}

TEST_F(HandleTest, ANewObjectInAReusedSlotDoesNotReviveAnOldHandle) {
    GameObject& old = world().createObject("Old");
    const Handle<GameObject> stale(old);
    world().destroy(old);
    // From here on `old` refers to no living object; the handle is what may still be asked.
    Step();

    GameObject& fresh = world().createObject("Fresh");
    // An ASSERT, because without reuse the checks below would pass and prove nothing.
    ASSERT_EQ(fresh.id().index, stale.id().index) << "the test needs the slot to be reused";
    const Handle<GameObject> current(fresh);
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale.get(), nullptr);
    EXPECT_EQ(current.get(), &fresh);
    // Both ids have the same index, so comparing indexes alone would call these two equal.
    EXPECT_FALSE(stale == current);
}

TEST_F(HandleTest, AHandleToADerivedComponentConvertsToOneToItsBase) {
    RecordingComponent& shield = Record(world().createObject("Ship"), "Shield");
    const Handle<RecordingComponent> derived(shield);
    // Made from another handle and not from the component, it still has to read as none once the
    // component is gone.
    const Handle<Component> base = derived;
    EXPECT_EQ(base.get(), static_cast<Component*>(&shield));
    EXPECT_TRUE(base == Handle<Component>(shield));

    world().destroy(shield);
    Step();
    EXPECT_FALSE(base);
}

}  // namespace
