/*
 * Tests of contacts and motion of rigid bodies: who is told of a collision, whether fast bodies
 * are stopped by thin targets, and how bodies move under gravity, drag and game code. Contact
 * tests attach a log to an object, simulate, then count the events by name or read the first
 * collision. Steps of 0.02 s are the unit behind most numbers, so a speed of 100 m/s means 2 m a
 * step. Taking a log's events also empties it, which lets a test check one phase at a time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using engine::GameObject;
using engine::Rigidbody;
using engine::Vec3;
using Events = std::vector<std::string>;

class CollisionTest : public testing_support::PhysicsTest {
protected:
    // A bullet: a 5 cm ball without gravity, fired along +X.
    GameObject& Bullet(const Vec3& position, float speed) {
        GameObject& bullet = Ball("Bullet", position, 0.05f);
        Rigidbody& body = *bullet.getComponent<Rigidbody>();
        // Without gravity the bullet keeps to its line, so contact points can be worked out from x
        // alone.
        body.setUseGravity(false);
        body.setMass(0.01f);
        body.setVelocity(Vec3(speed, 0.0f, 0.0f));
        return bullet;
    }

    // A bullet fired from the origin at `target`, both watched.
    struct Shot {
        GameObject& bullet;
        testing_support::ContactLog& bulletLog;
        testing_support::ContactLog& targetLog;
    };
    // The target must lie on the +X axis to be hit. Both logs are attached before a step runs, so
    // the first contact is recorded.
    Shot FireAt(GameObject& target, float speed) {
        testing_support::ContactLog& targetLog = Watch(target);
        GameObject& bullet = Bullet(Vec3(0.0f), speed);
        return {bullet, Watch(bullet), targetLog};
    }
};

TEST_F(CollisionTest, ABulletHittingABoxReportsTheContactToBothSides) {
    GameObject& box = Box("Box", Vec3(3.0f, 0.0f, 0.0f), Vec3(1.0f));
    const auto [bullet, bulletLog, boxLog] = FireAt(box, 20.0f);
    Simulate(0.5f);

    ASSERT_EQ(bulletLog.count("collisionEnter Box"), 1u);
    ASSERT_EQ(boxLog.count("collisionEnter Bullet"), 1u);
    const engine::Collision& hit = *bulletLog.firstCollision;
    // A collision describes the other side: the bullet's log holds the box's collider, and no body
    // because the box has none.
    EXPECT_EQ(hit.collider, box.getComponent<engine::BoxCollider>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_GE(hit.contacts().size(), 1u);
    // On the box's face, the normal pointing from the box back at the bullet.
    EXPECT_NEAR(hit.contacts()[0].point.x, 2.5f, 0.02f);
    EXPECT_NEAR(hit.contacts()[0].normal.x, -1.0f, 1e-3f);

    const engine::Collision& seenByBox = *boxLog.firstCollision;
    EXPECT_EQ(seenByBox.rigidbody, bullet.getComponent<Rigidbody>());
    // Seen from the box, the same contact has its normal turned round.
    EXPECT_NEAR(seenByBox.contacts()[0].normal.x, 1.0f, 1e-3f);
}

TEST_F(CollisionTest, AFastBulletDoesNotPassThroughAThinWall) {
    // 100 m/s is 2 m a step, ten times the wall's thickness.
    GameObject& wall = Box("Wall", Vec3(5.0f, 0.0f, 0.0f), Vec3(0.2f, 4.0f, 4.0f));
    const auto [bullet, bulletLog, wallLog] = FireAt(wall, 100.0f);
    // Long enough for 30 m of flight, so a bullet that went through would end far behind the wall.
    Simulate(0.3f);

    EXPECT_EQ(wallLog.count("collisionEnter Bullet"), 1u);
    ASSERT_EQ(bulletLog.count("collisionEnter Wall"), 1u);
    // The wall's near face is at 5 - 0.1 = 4.9.
    EXPECT_LT(bullet.transform().position().x, 4.9f);
    const engine::ContactPoint& contact = bulletLog.firstCollision->contacts()[0];
    EXPECT_NEAR(contact.point.x, 4.9f, 0.02f);
    EXPECT_NEAR(contact.normal.x, -1.0f, 1e-3f);
}

TEST_F(CollisionTest, BulletsUpToSixMetresAStepHitThinWallsAndSlimUnits) {
    // A 0.2 m wall, and a unit's 0.3 m wide capsule standing in the line of fire.
    GameObject& wall = Box("Wall", Vec3(7.0f, 0.0f, 0.0f), Vec3(0.2f, 4.0f, 4.0f));
    GameObject& unit = world().createObject("Unit");
    unit.transform().setPosition(Vec3(7.0f, 0.0f, 20.0f));
    unit.addComponent<engine::CapsuleCollider>(engine::Capsule{0.15f, 1.8f, Vec3(0.0f)});
    testing_support::ContactLog& wallLog = Watch(wall);
    testing_support::ContactLog& unitLog = Watch(unit);
    // At 300 m/s a step covers 6 m, thirty times the wall's thickness.
    for (const float speed : {100.0f, 300.0f}) {
        for (const float lane : {0.0f, 20.0f}) {
            wallLog.take();
            unitLog.take();
            GameObject& bullet = Bullet(Vec3(0.0f, 0.0f, lane), speed);
            testing_support::ContactLog& bulletLog = Watch(bullet);
            // Even the slower bullet could fly 20 m in this time, well past the targets at x = 7.
            Simulate(0.2f);
            const char* target = lane == 0.0f ? "Wall" : "Unit";
            EXPECT_EQ(bulletLog.count(std::string("collisionEnter ") + target), 1u)
                << speed << " m/s at the " << target;
            EXPECT_LT(bullet.transform().position().x, 7.0f) << speed << " m/s at the " << target;
            // The bullet is removed and a step run before the next one is fired.
            world().destroy(bullet);
            Step();
        }
    }
}

TEST_F(CollisionTest, ARestingBodyStaysInContactEveryStepAndExitsWhenLifted) {
    GameObject& floor = Box("Floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(10.0f, 1.0f, 10.0f));
    testing_support::ContactLog& floorLog = Watch(floor);
    GameObject& ball = Ball("Ball", Vec3(0.0f, 2.0f, 0.0f));
    // The 1.5 m drop takes about 0.55 s; the rest of the time lets the ball settle.
    Simulate(1.5f);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(floorLog.count("collisionEnter Ball"), 1u);
    // Throws away the events of the landing, so the next take holds only those of the five steps.
    floorLog.take();

    Step(5, 0.02f);
    // One stay event for each physics step, and nothing else.
    EXPECT_EQ(floorLog.take(), Events(5, "collisionStay Ball"));

    ball.transform().setPosition(Vec3(0.0f, 5.0f, 0.0f));
    Step(1, 0.02f);
    // The list must match exactly, so a stay event in the same step would fail the test.
    EXPECT_EQ(floorLog.take(), Events{"collisionExit Ball"});
}

TEST_F(CollisionTest, BodiesFollowGravityVelocityAndDrag) {
    GameObject& falling = Ball("Falling", Vec3(0.0f, 100.0f, 0.0f));
    GameObject& floating = Ball("Floating", Vec3(10.0f, 100.0f, 0.0f));
    Rigidbody& floater = *floating.getComponent<Rigidbody>();
    floater.setUseGravity(false);
    floater.setVelocity(Vec3(0.0f, 0.0f, 2.0f));
    GameObject& braked = Ball("Braked", Vec3(20.0f, 100.0f, 0.0f));
    Rigidbody& brake = *braked.getComponent<Rigidbody>();
    brake.setUseGravity(false);
    brake.setDrag(5.0f);
    brake.setVelocity(Vec3(0.0f, 0.0f, 2.0f));
    Step(50, 0.02f);

    // One second: v = g t, and the Euler steps fall a little further than g t^2 / 2.
    EXPECT_NEAR(falling.getComponent<Rigidbody>()->velocity().y, -9.81f, 1e-3f);
    // Fifty Euler steps fall about 5.00 m against 4.905 m by the formula, a gap of 0.1 m that the
    // tolerance allows.
    EXPECT_NEAR(falling.transform().position().y, 100.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(floating.transform().position().z, 2.0f, 1e-3f);
    EXPECT_NEAR(floating.transform().position().y, 100.0f, 1e-4f);
    // Drag divides the speed by 1 + 5 * 0.02 = 1.1 each step, which leaves about 0.017 m/s after
    // fifty.
    EXPECT_NEAR(brake.velocity().z, 2.0f / std::pow(1.1f, 50.0f), 1e-4f);
}

TEST_F(CollisionTest, AKinematicBodyMovedByGameCodePushesADynamicOne) {
    GameObject& pusher = Mover("Pusher", Vec3(-2.0f, 0.5f, 0.0f));
    GameObject& ball = Ball("Ball", Vec3(0.0f, 0.5f, 0.0f));
    // There is no floor here, so gravity would drop the ball out of the pusher's way.
    ball.getComponent<Rigidbody>()->setUseGravity(false);
    // Fifty moves of 5 cm take the pusher from x = -2 to 0.5, at 2.5 m/s.
    for (int step = 0; step < 50; ++step) {
        pusher.transform().translate(Vec3(0.05f, 0.0f, 0.0f));
        Step(1, 0.02f);
    }
    EXPECT_GT(ball.transform().position().x, 1.0f);
}

TEST_F(CollisionTest, APooledBodyTakesItsNewPlaceAndVelocityWhenSwitchedOnAgain) {
    GameObject& bullet = Bullet(Vec3(0.0f), 10.0f);
    // Flies to x = 2, so there is an old place and an old velocity that could leak into the second
    // use.
    Step(10, 0.02f);
    bullet.setActive(false);
    Rigidbody& body = *bullet.getComponent<Rigidbody>();
    body.setVelocity(Vec3(0.0f));

    bullet.setActive(true);
    // The place and velocity are set after switching on, with no step between, so the body must
    // take both before it next moves.
    bullet.transform().setPosition(Vec3(0.0f, 0.0f, 50.0f));
    body.setVelocity(Vec3(0.0f, 0.0f, 10.0f));
    Step(10, 0.02f);
    EXPECT_NEAR(bullet.transform().position().x, 0.0f, 1e-4f);
    // 10 m/s for 0.2 s from the new place: 50 + 2 = 52.
    EXPECT_NEAR(bullet.transform().position().z, 52.0f, 1e-3f);
}

}  // namespace
