/*
 * Checks that a lookup by type gives back the very object registered for that type, by comparing
 * addresses rather than values. The plain tests each build their own registry and fill it by
 * reference, through a factory, or by letting it create the object. The last test asks from a
 * component in a world and expects the engine's own objects.
 */
#include <gtest/gtest.h>

#include <memory>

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
    // Providing a type again replaces the earlier object, so lookups now give the second address.
    services.provide(replacement);
    EXPECT_EQ(&services.get<Counter>(), &replacement);
}

TEST(ServicesTest, AServiceMadeOnFirstUseIsMadeOnceAndOnlyWhenAskedFor) {
    engine::Services services;
    Counter counter;
    int made = 0;
    // The factory returns a reference to a local, so the counter must outlive the lookups.
    services.provideOnFirstUse<Counter>([&]() -> Counter& {
        ++made;
        return counter;
    });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(services.find<Counter>(), &counter);
    EXPECT_EQ(services.find<Counter>(), &counter);
    EXPECT_EQ(made, 1);
}

TEST(ServicesTest, AnOwnedObjectIsMadeOnceAndLivesAsLongAsTheServices) {
    auto lifetime = std::make_shared<int>(0);
    struct Held {
        std::shared_ptr<int> watched;
    };
    {
        engine::Services services;
        services.owned<Held>().watched = lifetime;
        services.owned<Held>().watched.reset();
        EXPECT_EQ(services.owned<Held>().watched, nullptr) << "the same object again";
        services.owned<Held>().watched = lifetime;
        // One count is the test's own pointer and one the held copy; a second living object from
        // the first call would make it three.
        EXPECT_EQ(lifetime.use_count(), 2);
        EXPECT_EQ(services.find<Held>(), &services.owned<Held>());
    }
    EXPECT_EQ(lifetime.use_count(), 1) << "gone with the services";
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
