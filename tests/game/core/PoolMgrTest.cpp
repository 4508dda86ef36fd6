/*
 * Checks the object pool of a world: Get hands out a copy of a template, Push switches it off and
 * queues it, and the next Get for that name returns it. Copies sit under a group per template name
 * below one pool root. The tests follow object identity through these calls, including objects the
 * pool did not make, double returns, copies destroyed while waiting, and resets. A probe component
 * records activations, so the order of placing and activating can be seen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "game/core/PoolMgr.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Template;
using engine::Vec3;
using game::PoolMgr;

// Counts how often its object became active and where it was then.
class ActivationProbe : public engine::Component {
public:
    int enables = 0;
    Vec3 positionAtEnable{0.0f};

protected:
    // Reads the position at the moment of activation, so a pool that placed the copy afterwards
    // would leave the old position here.
    void onEnable() override {
        ++enables;
        positionAtEnable = transform().position();
    }
};

class PoolMgrTest : public testing_support::EngineTest {
protected:
    // Each call builds a separate template, so two with equal names share nothing but the name.
    static Template ProbeTemplate(std::string name) {
        return Template(std::move(name),
                        [](GameObject& root) { root.addComponent<ActivationProbe>(); });
    }

    PoolMgr& pool() { return PoolMgr::Instance(world()); }
    // Walks whole hierarchies with its own stack, because pool copies lie below the root objects
    // and a single find would not reveal duplicates.
    size_t ObjectsNamed(std::string_view name) {
        size_t count = 0;
        std::vector<engine::Transform*> stack;
        for (GameObject* root : world().roots()) {
            stack.push_back(&root->transform());
        }
        while (!stack.empty()) {
            engine::Transform* t = stack.back();
            stack.pop_back();
            // The comparison adds 1 for a match and 0 otherwise.
            count += t->gameObject().name() == name;
            stack.insert(stack.end(), t->children().begin(), t->children().end());
        }
        return count;
    }

    const Template bullet = ProbeTemplate("Bullet");
};

TEST_F(PoolMgrTest, TheFirstRequestMakesRootGroupAndCopy) {
    GameObject& copy = pool().Get(bullet);
    EXPECT_EQ(copy.name(), "Bullet(Clone)");
    EXPECT_TRUE(copy.activeInHierarchy());
    GameObject* root = world().find("ObjectPool");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform().parent(), nullptr);
    // The group is named after the template with "Pool" appended, while the copy carries
    // "(Clone)".
    engine::Transform* group = root->transform().find("BulletPool");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(copy.transform().parent(), group);
    // Made active, pushed (inactive), then handed out active again.
    EXPECT_EQ(copy.getComponent<ActivationProbe>()->enables, 2);
}

TEST_F(PoolMgrTest, AReturnedCopyIsHandedOutAgain) {
    GameObject& first = pool().Get(bullet);
    pool().Push(first);
    EXPECT_FALSE(first.activeSelf());
    GameObject& second = pool().Get(bullet);
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(ObjectsNamed("Bullet(Clone)"), 1u);
}

TEST_F(PoolMgrTest, CopiesInUseAtOnceShareOneGroup) {
    GameObject& a = pool().Get(bullet);
    GameObject& b = pool().Get(bullet);
    // Nothing was returned in between, so the queue is empty and a second copy has to be made.
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.transform().parent(), b.transform().parent());
    EXPECT_EQ(ObjectsNamed("BulletPool"), 1u);
}

TEST_F(PoolMgrTest, TemplatesWithTheSameNameShareAQueue) {
    const Template other = ProbeTemplate("Bullet");
    GameObject& copy = pool().Get(bullet);
    pool().Push(copy);
    // The queue is found by name, not by template, so a copy made from one serves the other.
    EXPECT_EQ(&pool().Get(other), &copy);
}

TEST_F(PoolMgrTest, ASecondReturnOfAWaitingObjectIsRefused) {
    GameObject& copy = pool().Get(bullet);
    pool().Push(copy);
    pool().Push(copy);
    EXPECT_EQ(log.count("PoolMgr: \"Bullet(Clone)\" is already waiting in the pool; it is not "
                        "queued again"),
              1u);
    GameObject& first = pool().Get(bullet);
    GameObject& second = pool().Get(bullet);
    EXPECT_EQ(&first, &copy);
    // If the copy had been queued twice, both requests would receive the same object and two users
    // would share it.
    EXPECT_NE(&second, &copy);
}

TEST_F(PoolMgrTest, ARefusedReturnStillLeavesTheObjectInactive) {
    GameObject& copy = pool().Get(bullet);
    pool().Push(copy);
    copy.setActive(true);  // other code switched it on while it waits
    pool().Push(copy);
    EXPECT_EQ(log.count("PoolMgr: \"Bullet(Clone)\" is already waiting in the pool; it is not "
                        "queued again"),
              1u);
    // The refusal concerns the queue only: the object is still switched off, or it would stay
    // active while waiting to be handed out.
    EXPECT_FALSE(copy.activeSelf());
}

TEST_F(PoolMgrTest, AnObjectThatOutlivesAResetCanBeReturnedAgain) {
    scenes().registerScene({.name = "Arena", .prepare = {}, .build = {}});
    const std::pair<const char*, std::function<void()>> resets[] = {
        {"a scene change", [this] { scenes().loadScene("Arena"); }},
        {"Reset", [this] { pool().Reset(); }},
    };
    for (const auto& [name, reset] : resets) {
        SCOPED_TRACE(name);
        GameObject& holder = world().createObject("Holder");
        // Keeping the holder carries its child through the scene change, which would otherwise
        // destroy the survivor and leave nothing to return.
        world().keepAcrossLoads(holder);
        GameObject& survivor = world().createObject("Bullet(Clone)", &holder.transform());
        pool().Push(survivor);
        reset();

        log.clear();
        pool().Push(survivor);
        // The reset must also forget which objects were waiting. A leftover mark would refuse this
        // object although no queue holds it any more.
        EXPECT_FALSE(
            log.contains("PoolMgr: \"Bullet(Clone)\" is already waiting in the pool; "
                         "it is not queued again"));
        EXPECT_EQ(&pool().Get(bullet), &survivor);
        // Clears the object away so that the next round's pool request cannot involve it.
        world().destroy(holder);
        Step();
    }
}

TEST_F(PoolMgrTest, AnObjectFromElsewhereCanBeReturned) {
    pool().Get(ProbeTemplate("Flame"));  // the pool exists before the return
    GameObject& parent = world().createObject("Holder");
    GameObject& stray = world().createObject("Bullet(Clone)", &parent.transform());
    pool().Push(stray);
    EXPECT_FALSE(stray.activeSelf());
    // A returned object stays under its own parent; it is queued by name without being moved into
    // the pool's group.
    EXPECT_EQ(stray.transform().parent(), &parent.transform());
    EXPECT_EQ(&pool().Get(bullet), &stray);
}

TEST_F(PoolMgrTest, PlacementHappensBeforeActivation) {
    GameObject& copy = pool().Get(bullet, Vec3(1, 2, 3));
    EXPECT_EQ(copy.getComponent<ActivationProbe>()->positionAtEnable, Vec3(1, 2, 3));
    // Returned so that the second placement below tests a reused copy, while the one above tested
    // a new one.
    pool().Push(copy);

    const engine::Quat turned = engine::quatFromEuler({0, 90, 0});
    GameObject& again = pool().Get(bullet, Vec3(4, 5, 6), turned);
    EXPECT_EQ(again.getComponent<ActivationProbe>()->positionAtEnable, Vec3(4, 5, 6));
    // For unit quaternions a dot product of 1 means the same rotation.
    EXPECT_NEAR(glm::dot(again.transform().rotation(), turned), 1.0f, 1e-5f);
}

TEST_F(PoolMgrTest, ASceneChangeStartsAFreshPool) {
    scenes().registerScene({.name = "Arena", .prepare = {}, .build = {}});
    GameObject& old = pool().Get(bullet);
    pool().Push(old);
    const Handle<GameObject> oldHandle = old;

    scenes().loadScene("Arena");
    EXPECT_FALSE(oldHandle);
    GameObject& fresh = pool().Get(bullet);
    // Ids are compared rather than addresses, since a new object may be given the memory of the
    // old one. The handle still tells its id after the object is gone.
    EXPECT_NE(fresh.id(), oldHandle.id());
    EXPECT_NE(world().find("ObjectPool/BulletPool"), nullptr);
    EXPECT_EQ(ObjectsNamed("Bullet(Clone)"), 1u);
}

TEST_F(PoolMgrTest, AWaitingCopyDestroyedByOtherCodeIsPassedOver) {
    GameObject& copy = pool().Get(bullet);
    pool().Push(copy);
    const Handle<GameObject> gone = copy;
    world().destroy(copy);
    Step();
    // The dead entry is still queued at this point; Get has to skip it and make a new copy.
    GameObject& next = pool().Get(bullet);
    EXPECT_NE(next.id(), gone.id());
    EXPECT_TRUE(next.activeSelf());
}

}  // namespace
