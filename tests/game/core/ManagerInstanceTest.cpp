/*
 * Checks the rules by which ManagerInstance picks the component its static Instance refers to: the
 * latest to wake, the first while it lives, or the first kept across scenes. The sample managers
 * register in awake, so adding one is enough to run its rule. The tests compare two live managers,
 * then managers whose scene has been replaced.
 */
#include "game/core/ManagerInstance.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Handle;

// One manager class per registration rule.
struct Latest : engine::Component {
    // Being static, this outlasts the world of a single test, so a manager left from an earlier
    // test must count as gone.
    static inline game::ManagerInstance<Latest> Instance;
    void awake() override { Instance.take(*this); }
};
struct FirstFree : engine::Component {
    static inline game::ManagerInstance<FirstFree> Instance;
    void awake() override { Instance.takeIfFree(*this); }
};
struct ProcessWide : engine::Component {
    static inline game::ManagerInstance<ProcessWide> Instance;
    void awake() override { Instance.keepFirst(*this); }
};

class ManagerInstanceTest : public testing_support::EngineTest {
protected:
    template <class T>
    T& Add(const char* name) {
        return world().createObject(name).addComponent<T>();
    }
};

TEST_F(ManagerInstanceTest, EachRuleDecidesBetweenTwoLiveManagers) {
    Latest& firstLatest = Add<Latest>("A");
    Latest& secondLatest = Add<Latest>("B");
    FirstFree& firstFree = Add<FirstFree>("A");
    const Handle<GameObject> laterFree = Add<FirstFree>("B").gameObject();
    ProcessWide& firstWide = Add<ProcessWide>("A");
    // Held by handle, since this object removes itself and a reference would dangle after the
    // step.
    const Handle<GameObject> laterWide = Add<ProcessWide>("B").gameObject();
    Step();

    EXPECT_EQ(Latest::Instance.get(), &secondLatest);
    EXPECT_NE(Latest::Instance.get(), &firstLatest);
    EXPECT_EQ(FirstFree::Instance.get(), &firstFree);
    EXPECT_TRUE(laterFree) << "a later copy runs on, unregistered";
    EXPECT_EQ(ProcessWide::Instance.get(), &firstWide);
    EXPECT_FALSE(laterWide) << "a later copy of a process-wide manager removes itself";
}

TEST_F(ManagerInstanceTest, AGoneInstanceLeavesThePlaceToTheNextToWake) {
    scenes().registerScene({.name = "Next", .prepare = {}, .build = {}});
    Add<Latest>("Latest");
    Add<FirstFree>("FirstFree");
    ProcessWide& kept = Add<ProcessWide>("ProcessWide");
    scenes().loadScene("Next");
    // The sample classes do nothing when destroyed, yet Instance must read as empty.
    EXPECT_FALSE(Latest::Instance);
    EXPECT_FALSE(FirstFree::Instance);
    EXPECT_EQ(ProcessWide::Instance.get(), &kept) << "kept across the scene load";

    // takeIfFree accepts this one because a destroyed holder counts as a free place.
    FirstFree& next = Add<FirstFree>("FirstFree");
    EXPECT_EQ(FirstFree::Instance.get(), &next);
}

}  // namespace
