/*
 * Checks a registry that holds one object per type: a lookup gives back the very object provided,
 * compared by address, or null when the type has none. A factory can stand in for the object until
 * the first lookup. A component reaches the same engine objects through its world.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Services.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "tests/support/EngineTest.h"

namespace {

struct Counter {
    int value = 0;
};
struct Other {};

TEST(ServicesTest, FindsEachTypeItsOwnObjectAndNothingElse) {
    engine::Services services;
    Counter counter;
    EXPECT_EQ(services.find<Counter>(), nullptr);

    services.provide(counter);
    EXPECT_EQ(services.find<Counter>(), &counter);
    EXPECT_EQ(services.find<Other>(), nullptr);

    Counter replacement;
    // Providing a type again replaces the earlier object instead of being ignored.
    services.provide(replacement);
    EXPECT_EQ(&services.get<Counter>(), &replacement);
}

TEST(ServicesTest, AServiceMadeOnFirstUseIsMadeOnceAndOnlyWhenAskedFor) {
    engine::Services services;
    Counter counter;
    int made = 0;
    services.provideOnFirstUse<Counter>([&]() -> Counter& {
        ++made;
        return counter;
    });
    // Registering must not run the factory; two lookups then leave the count at 1, because the
    // first result is kept.
    EXPECT_EQ(made, 0);
    EXPECT_EQ(services.find<Counter>(), &counter);
    EXPECT_EQ(services.find<Counter>(), &counter);
    EXPECT_EQ(made, 1);
}

class EngineServicesTest : public testing_support::EngineTest {};

TEST_F(EngineServicesTest, AComponentReachesItsEngineThroughItsWorld) {
    struct Probe : engine::Component {};
    Probe& probe = world().createObject("Probe").addComponent<Probe>();
    EXPECT_EQ(&probe.service<engine::PhysicsWorld>(), &engine().physics());
    EXPECT_EQ(&probe.service<engine::Clock>(), &engine().clock());
    EXPECT_EQ(&probe.service<engine::KeyValueStore>(), &engine().store());
}

}  // namespace
