/*
 * Tests of a capsule character controller on floors, steps, walls, ramps and triggers. The fixture
 * puts a character on a floor with a small component that moves it every frame, and lets it
 * settle. A test then sets a walk velocity, simulates some seconds and compares the position of
 * the feet with the distance walked. Expected stopping points are an obstacle's face less the
 * capsule's radius of 0.5 m.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/scene/World.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using engine::CharacterController;
using engine::GameObject;
using engine::Vec3;

// Walks like the game's character: each frame a horizontal move, then a
// vertical one with the fall speed of gravity, held at -2 m/s on the ground.
class Walker : public engine::Component {
public:
    Vec3 walk{0.0f};
    float fallSpeed = 0.0f;
    // The most negative fall speed so far, in m/s; a speed, not a distance.
    float longestFall = 0.0f;

protected:
    void update() override {
        auto& mover = *getComponent<CharacterController>();
        // A fixed frame time: distances match the walk speed only while frames run at 60 a second.
        const float seconds = 1.0f / 60.0f;
        // Grounded is read before this frame's moves, so it reflects the previous ones. Resetting
        // the speed stops gravity from adding up while standing, yet still presses down: -2
        // becomes about -2.16 m/s, a move of 3.6 cm.
        if (mover.isGrounded() && fallSpeed < 0.0f) {
            fallSpeed = -2.0f;
        }
        mover.move(walk * seconds);
        fallSpeed -= 9.81f * seconds;
        longestFall = std::min(longestFall, fallSpeed);
        mover.move(Vec3(0.0f, fallSpeed * seconds, 0.0f));
    }
};

// A 20 m floor with its top at y = 0, and a character on it: a 2 m
// capsule whose object's origin is at its feet.
class CharacterControllerTest : public testing_support::PhysicsTest {
protected:
    CharacterControllerTest() : character(world().createObject("Character")) {
        Box("Floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(20.0f, 1.0f, 20.0f));
        character.transform().setPosition(Vec3(0.0f, 0.05f, 0.0f));
        // The walker's update dereferences the controller without a check, so the object must have
        // one before frames run.
        controller = &character.addComponent<CharacterController>(
            engine::Capsule{0.5f, 2.0f, Vec3(0.0f, 1.0f, 0.0f)});
        walker = &character.addComponent<Walker>();
        // Drops the last 5 cm and comes to rest, so each test starts grounded.
        Simulate(0.5f);
    }

    Vec3 Feet() const { return character.transform().position(); }

    GameObject& character;
    CharacterController* controller = nullptr;
    Walker* walker = nullptr;
};

TEST_F(CharacterControllerTest, StandsOnTheFloorAndWalksOnIt) {
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(Feet().y, 0.0f, 0.02f);

    walker->walk = Vec3(0.0f, 0.0f, 6.0f);
    Simulate(1.0f);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(Feet().z, 6.0f, 0.05f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.02f);
}

TEST_F(CharacterControllerTest, ClimbsAStepBelowTheStepOffset) {
    // Its top is at 0.125 + 0.125 = 0.25 m, and it covers z = 2 to 4, where a 3 m walk ends.
    Box("Step", Vec3(0.0f, 0.125f, 3.0f), Vec3(4.0f, 0.25f, 2.0f));
    walker->walk = Vec3(0.0f, 0.0f, 3.0f);
    Simulate(1.0f);
    EXPECT_GT(Feet().z, 2.5f);
    EXPECT_NEAR(Feet().y, 0.25f, 0.02f);
    EXPECT_TRUE(controller->isGrounded());
}

TEST_F(CharacterControllerTest, IsStoppedByAStepAboveTheStepOffset) {
    Box("Ledge", Vec3(0.0f, 0.3f, 3.0f), Vec3(4.0f, 0.6f, 2.0f));
    walker->walk = Vec3(0.0f, 0.0f, 3.0f);
    Simulate(1.5f);
    // The ledge is 0.6 m high with its front at z = 2, which stops the capsule's centre at 2 - 0.5
    // = 1.5.
    EXPECT_NEAR(Feet().z, 1.5f, 0.05f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.02f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
    Box("Wall", Vec3(0.0f, 1.5f, 2.0f), Vec3(20.0f, 3.0f, 0.2f));
    walker->walk = Vec3(3.0f, 0.0f, 3.0f);
    Simulate(2.0f);
    // Stopped by the wall's face at z = 1.9, sliding on along x at the
    // walk's sideways speed.
    EXPECT_NEAR(Feet().z, 1.4f, 0.05f);
    // 3 m/s along x for 2 s: the wall takes away the z part of the walk and leaves this one whole.
    EXPECT_NEAR(Feet().x, 6.0f, 0.2f);
    EXPECT_TRUE(controller->isGrounded());

    // Walking away from the wall it touches is not held back.
    walker->walk = Vec3(0.0f, 0.0f, -3.0f);
    Simulate(1.0f);
    // Back from 1.4 by 3 m in one second.
    EXPECT_NEAR(Feet().z, -1.6f, 0.1f);
}

TEST_F(CharacterControllerTest, DoesNotWalkUpASlopeSteeperThanItsLimit) {
    GameObject& ramp = Box("Ramp", Vec3(0.0f, 0.0f, 4.0f), Vec3(4.0f, 0.2f, 8.0f));
    ramp.transform().setEulerAngles(Vec3(-60.0f, 0.0f, 0.0f));
    walker->walk = Vec3(0.0f, 0.0f, 3.0f);
    Simulate(2.0f);
    EXPECT_LT(Feet().y, 0.5f);

    // The same ramp laid flatter, with the walk still set. From z = -2, 9 m of walking ends near z
    // = 7, where the ramp's top is about 1.2 m high.
    ramp.transform().setEulerAngles(Vec3(-20.0f, 0.0f, 0.0f));
    character.transform().setPosition(Vec3(0.0f, 0.05f, -2.0f));
    Simulate(3.0f);
    EXPECT_GT(Feet().y, 0.8f);
}

TEST_F(CharacterControllerTest, WalksOffALedgeAndFalls) {
    // The floor ends at z = 10; walking on leaves it.
    walker->walk = Vec3(0.0f, 0.0f, 6.0f);
    // The edge is reached after about 1.7 s, which leaves over a second of falling.
    Simulate(3.0f);
    EXPECT_FALSE(controller->isGrounded());
    EXPECT_LT(Feet().y, -2.0f);
    EXPECT_LT(walker->longestFall, -5.0f);
}

TEST_F(CharacterControllerTest, SetsOffTriggersOnBothSides) {
    GameObject& volume = Trigger("Volume", Vec3(0.0f, 1.0f, 3.0f), Vec3(2.0f));
    testing_support::ContactLog& volumeLog = Watch(volume);
    testing_support::ContactLog& characterLog = Watch(character);
    walker->walk = Vec3(0.0f, 0.0f, 3.0f);
    // 9 m of walking goes right through the volume and ends short of the floor's edge at z = 10.
    Simulate(3.0f);
    EXPECT_EQ(volumeLog.count("triggerEnter Character"), 1u);
    EXPECT_GT(volumeLog.count("triggerStay Character"), 10u);
    EXPECT_EQ(volumeLog.count("triggerExit Character"), 1u);
    EXPECT_EQ(characterLog.count("triggerEnter Volume"), 1u);
    EXPECT_EQ(characterLog.count("triggerExit Volume"), 1u);
}

TEST_F(CharacterControllerTest, AMoveWhileSwitchedOffIsRefusedWithALogLine) {
    // Stops the walker's own moves, so the one below is the only move asked for.
    walker->setEnabled(false);
    controller->setEnabled(false);
    const Vec3 before = Feet();
    controller->move(Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(Feet(), before);
    EXPECT_TRUE(log.contains(
        "the character controller of \"Character\" is not in the world and cannot move"));
}

}  // namespace
