/*
 * Checks when trigger events are sent and, just as much, when they are not. The fixture sets a
 * fixed volume and a kinematic crate apart and logs both sides; a test then moves, disables or
 * destroys something, runs physics steps and compares the lines logged since the last take. Taking
 * the log also discards the lines of the set-up, so tests often call it without looking at the
 * result. Moving apart produces an exit, while being switched off or destroyed ends the contact
 * silently.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/engine/support/NamedCase.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using Events = std::vector<std::string>;

class TriggerTest : public testing_support::PhysicsTest {
protected:
    // A 2 m trigger volume at the origin and a kinematic crate 5 m to its
    // left, both watched.
    TriggerTest()
        : volume(Trigger("Volume", Vec3(0.0f), Vec3(2.0f))),
          crate(Mover("Crate", Vec3(-5.0f, 0.0f, 0.0f))),
          volumeLog(Watch(volume)),
          crateLog(Watch(crate)) {}

    // One frame of exactly one physics step.
    void PhysicsStep() { Step(1, 0.02f); }

    // Members are initialised in the order they are declared, and both logs are made by passing
    // these objects to Watch, so the objects have to stay ahead of the logs.
    GameObject& volume;
    GameObject& crate;
    testing_support::ContactLog& volumeLog;
    testing_support::ContactLog& crateLog;
};

TEST_F(TriggerTest, EntersOnceStaysEveryStepAndExitsOnceWhenMovedOut) {
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{});

    // The volume reaches x = 1 and the crate is 1 m wide, so they touch when the crate's centre is
    // at 1.5. Here it spans 0 to 1, inside the volume; at 1.52 below, it is 0.02 m clear.
    crate.transform().setPosition(Vec3(0.5f, 0.0f, 0.0f));
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{"triggerEnter Crate"});
    EXPECT_EQ(crateLog.take(), Events{"triggerEnter Volume"});

    for (int step = 0; step < 3; ++step) {
        PhysicsStep();
        EXPECT_EQ(volumeLog.take(), Events{"triggerStay Crate"});
        EXPECT_EQ(crateLog.take(), Events{"triggerStay Volume"});
    }

    // Out by a hair: the shapes' bounding boxes still overlap with margins,
    // so only the contact points can tell that they parted.
    crate.transform().setPosition(Vec3(1.52f, 0.0f, 0.0f));
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{"triggerExit Crate"});
    EXPECT_EQ(crateLog.take(), Events{"triggerExit Volume"});
    // One more step shows that the exit is told once and no stay follows it.
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{});
}

TEST_F(TriggerTest, StaysOnEveryPhysicsStepWhateverTheFrameRate) {
    crate.transform().setPosition(Vec3(0.0f));
    PhysicsStep();
    volumeLog.take();
    // One second of long frames: 50 physics steps.
    Simulate(1.0f, 0.1f);
    // Ten frames of 0.1 s hold five steps of 0.02 s each. One event per frame would give only 10.
    EXPECT_EQ(volumeLog.count("triggerStay Crate"), 50u);
}

// A way to take the crate out of physics without moving it, and its exact undoing. Plain function
// pointers are enough because the lambdas in the table capture nothing.
struct Leave : testing_support::NamedCase {
    void (*leave)(GameObject& crate);
    void (*comeBack)(GameObject& crate);
};

class SilentLeaveTest : public TriggerTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(SilentLeaveTest, LeavesWithoutAnExitAndComesBackWithAFreshEnter) {
    crate.transform().setPosition(Vec3(0.0f));
    PhysicsStep();
    volumeLog.take();
    crateLog.take();

    GetParam().leave(crate);
    // Several steps, so that an exit sent late would be caught too.
    Step(5, 0.02f);
    EXPECT_EQ(volumeLog.take(), Events{});
    EXPECT_EQ(crateLog.take(), Events{});

    GetParam().comeBack(crate);
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{"triggerEnter Crate"});
    EXPECT_EQ(crateLog.take(), Events{"triggerEnter Volume"});
}

// No step runs while the crate is off, so comparing the overlaps of one step with those of the
// next would show no change and give a stay. The enter expected here means that switching off has
// to end the contact itself.
TEST_P(SilentLeaveTest, OffAndOnAgainBetweenTwoStepsIsAFreshEnter) {
    crate.transform().setPosition(Vec3(0.0f));
    PhysicsStep();
    volumeLog.take();

    GetParam().leave(crate);
    GetParam().comeBack(crate);
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{"triggerEnter Crate"});
}

// The last way leaves the crate's collider enabled and turns off only its body, and the contact
// must still end as it does for the other two.
INSTANTIATE_TEST_SUITE_P(
    Ways, SilentLeaveTest,
    ::testing::Values(
        Leave{{"ObjectInactive"},
              [](GameObject& crate) { crate.setActive(false); },
              [](GameObject& crate) { crate.setActive(true); }},
        Leave{
            {"ColliderDisabled"},
            [](GameObject& crate) { crate.getComponent<engine::BoxCollider>()->setEnabled(false); },
            [](GameObject& crate) { crate.getComponent<engine::BoxCollider>()->setEnabled(true); }},
        Leave{
            {"BodyDisabled"},
            [](GameObject& crate) { crate.getComponent<engine::Rigidbody>()->setEnabled(false); },
            [](GameObject& crate) { crate.getComponent<engine::Rigidbody>()->setEnabled(true); }}),
    testing_support::CaseName{});

// The same rule seen from the other side: the crate stays on and must hear no exit when the volume
// goes.
TEST_F(TriggerTest, TheVolumeSwitchedOffLeavesSilentlyToo) {
    crate.transform().setPosition(Vec3(0.0f));
    PhysicsStep();
    crateLog.take();
    volume.setActive(false);
    Step(3, 0.02f);
    EXPECT_EQ(crateLog.take(), Events{});
    volume.setActive(true);
    PhysicsStep();
    EXPECT_EQ(crateLog.take(), Events{"triggerEnter Volume"});
}

TEST_F(TriggerTest, DestroyedInsideLeavesSilently) {
    crate.transform().setPosition(Vec3(0.0f));
    PhysicsStep();
    volumeLog.take();
    // Destruction waits for the end of the frame.
    world().destroy(crate);
    PhysicsStep();
    // The crate still exists during the step just run and may log a stay, so those lines are
    // dropped and the silence is checked over the next three steps. Only the volume's log is read
    // from here on, since the crate's own log goes with the crate.
    volumeLog.take();
    Step(3, 0.02f);
    EXPECT_EQ(volumeLog.take(), Events{});
}

TEST_F(TriggerTest, FixedCollidersInsideAVolumeSetOffNothing) {
    // Neither side can move: level geometry does not fill trigger logs.
    Box("Pillar", Vec3(0.0f), Vec3(0.5f));
    Step(3, 0.02f);
    EXPECT_EQ(volumeLog.take(), Events{});
}

TEST_F(TriggerTest, AMovingTriggerCarriedByABodyMeetsFixedColliders) {
    GameObject& wall = Box("Wall", Vec3(10.0f, 0.0f, 0.0f), Vec3(1.0f));
    testing_support::ContactLog& wallLog = Watch(wall);
    GameObject& sensor = world().createObject("Sensor");
    sensor.addComponent<engine::BoxCollider>(Vec3(1.0f)).setTrigger(true);
    sensor.addComponent<engine::Rigidbody>().setKinematic(true);
    // The sensor spans y from 0 to 1 and the wall ends at 0.5, so they overlap by half a metre.
    // The wall has no body; the sensor's is enough for the pair to count.
    sensor.transform().setPosition(Vec3(10.0f, 0.5f, 0.0f));
    PhysicsStep();
    EXPECT_EQ(wallLog.take(), Events{"triggerEnter Sensor"});
}

TEST_F(TriggerTest, VolumesHearNothingOfOtherVolumesNorOfTheirOwnObject) {
    // A moving volume on an object with a solid body of its own, like a
    // unit's contact reach, reaching into the fixed volume.
    GameObject& unit = world().createObject("Unit");
    unit.addComponent<engine::BoxCollider>(Vec3(3.0f)).setTrigger(true);
    unit.addComponent<engine::BoxCollider>(Vec3(1.0f));
    unit.addComponent<engine::Rigidbody>().setKinematic(true);
    // The unit's trigger spans x from 0.5 to 3.5 and reaches 0.5 m into the fixed volume, while
    // its solid box starts at 1.5 and stays clear of it. The solid box also lies wholly inside the
    // unit's own trigger, so both kinds of pair that must stay silent are present.
    unit.transform().setPosition(Vec3(2.0f, 0.0f, 0.0f));
    testing_support::ContactLog& unitLog = Watch(unit);
    PhysicsStep();
    // A second step would bring out a stay as well as an enter.
    PhysicsStep();
    EXPECT_EQ(unitLog.take(), Events{});
    EXPECT_EQ(volumeLog.take(), Events{});
    // Solids still set off the moving volume.
    crate.transform().setPosition(Vec3(3.0f, 0.0f, 0.0f));
    // The crate spans x from 2.5 to 3.5, inside the unit's trigger but beyond the fixed volume.
    PhysicsStep();
    EXPECT_EQ(unitLog.take(), Events{"triggerEnter Crate"});
}

TEST_F(TriggerTest, ASceneLoadTakesEveryColliderAndBodyOutOfTheWorld) {
    crate.transform().setPosition(Vec3(0.0f));
    PhysicsStep();
    // Without something in the world first, the zero counts below would prove nothing.
    ASSERT_GT(engine().physics().objectCount(), 0);
    world().destroyAllExceptKept();
    // Read before any further step, so the colliders and bodies must be gone by the time the call
    // above returns.
    EXPECT_EQ(engine().physics().objectCount(), 0);
    EXPECT_EQ(engine().physics().touchingPairCount(), 0u);
    // Nothing is compared after this step; it only has to run through on the emptied world.
    PhysicsStep();
}

}  // namespace
