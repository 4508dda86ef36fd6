/*
 * Checks the three rules by which ManagerInstance picks the registered component of a world when
 * several of one class wake. Each small component type applies one rule from its awake, and the
 * tests add two copies or load another scene and then ask the world's services who is registered.
 */
#include <gtest/gtest.h>

#include "game/core/ManagerInstance.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Handle;

// One manager class per registration rule.
struct Latest : engine::Component {
    static constexpr game::ManagerInstance<Latest> Instance{};
    // Replaces whoever is registered, so the last to wake wins.
    void awake() override { Instance.take(*this); }
};
struct FirstFree : engine::Component {
    static constexpr game::ManagerInstance<FirstFree> Instance{};
    // Registers only when no live instance holds the place; a later copy keeps running without
    // being registered.
    void awake() override { Instance.takeIfFree(*this); }
};
struct RunWide : engine::Component {
    static constexpr game::ManagerInstance<RunWide> Instance{};
    // The first keeps the place and survives scene loads, while a later copy has its whole object
    // removed.
    void awake() override { Instance.keepFirst(*this); }
};

class ManagerInstanceTest : public testing_support::EngineTest {
protected:
    // Adding the component wakes it, so the registration rule has already been applied when this
    // returns.
    template <class T>
    T& Add(const char* name) {
        return world().createObject(name).addComponent<T>();
    }
    // The registered instance of this world.
    template <class T>
    T* Registered() {
        return T::Instance.in(world().services());
    }
};

TEST_F(ManagerInstanceTest, EachRuleDecidesBetweenTwoLiveManagers) {
    Latest& firstLatest = Add<Latest>("A");
    Latest& secondLatest = Add<Latest>("B");
    FirstFree& firstFree = Add<FirstFree>("A");
    const Handle<GameObject> laterFree = Add<FirstFree>("B").gameObject();
    RunWide& firstWide = Add<RunWide>("A");
    const Handle<GameObject> laterWide = Add<RunWide>("B").gameObject();
    // Gives the later RunWide object a frame to go before its handle is tested.
    Step();

    EXPECT_EQ(Registered<Latest>(), &secondLatest);
    EXPECT_NE(Registered<Latest>(), &firstLatest);
    EXPECT_EQ(Registered<FirstFree>(), &firstFree);
    EXPECT_TRUE(laterFree) << "a later copy runs on, unregistered";
    EXPECT_EQ(Registered<RunWide>(), &firstWide);
    EXPECT_FALSE(laterWide) << "a later copy of a manager kept for the run removes itself";
}

TEST_F(ManagerInstanceTest, AGoneInstanceLeavesThePlaceToTheNextToWake) {
    scenes().registerScene({.name = "Next", .prepare = {}, .build = {}});
    Add<Latest>("Latest");
    Add<FirstFree>("FirstFree");
    RunWide& kept = Add<RunWide>("RunWide");
    scenes().loadScene("Next");
    // The load destroyed these two managers, and a destroyed one reads as null rather than as a
    // dangling pointer.
    EXPECT_EQ(Registered<Latest>(), nullptr);
    EXPECT_EQ(Registered<FirstFree>(), nullptr);
    EXPECT_EQ(Registered<RunWide>(), &kept) << "kept across the scene load";

    FirstFree& next = Add<FirstFree>("FirstFree");
    EXPECT_EQ(Registered<FirstFree>(), &next);
}

}  // namespace
