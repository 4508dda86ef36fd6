/*
 * Moves a 1 m crate into and out of a 2 m trigger volume, one physics step at a time, and compares
 * the events heard with the exact list expected. Positions and on/off switches are set between
 * steps, and the next step turns them into events in the logs of both objects. Taking a log's
 * events also empties it, so a bare take drops set-up events before the part under test. Two
 * parameterised suites repeat the same checks over several ways of moving the crate or a character
 * away, or of switching the crate off and on.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/engine/support/NamedCase.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using Events = std::vector<std::string>;

// The volume reaches from -1 to 1 on each axis and the crate is 0.5 m to each side of its centre,
// so on the x axis they overlap while the crate's centre is less than 1.5 m from the origin. At -5
// the crate starts well clear, and no step has run when a test begins.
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

    // Members are initialised in the order declared here, and the logs are made from the two
    // objects, so the objects have to stay above the logs.
    GameObject& volume;
    GameObject& crate;
    testing_support::ContactLog& volumeLog;
    testing_support::ContactLog& crateLog;
};

// Each comparison is with the whole list, so a doubled enter, or a stay in the same step as the
// enter or exit, fails as well as a missing event.
TEST_F(TriggerTest, EntersOnceStaysEveryStepAndExitsOnceWhenMovedOut) {
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{});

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
    // The crate's near face is at 1.52 - 0.5 = 1.02, which is 0.02 m past the volume's face at 1.
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{"triggerExit Crate"});
    EXPECT_EQ(crateLog.take(), Events{"triggerExit Volume"});
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{});
}

// The first step gives the enter, which is dropped. Then ten frames of 0.1 s hold five steps of
// 0.02 s each, so stays are told per step and not per frame, which would give 10.
TEST_F(TriggerTest, StaysOnEveryPhysicsStepWhateverTheFrameRate) {
    crate.transform().setPosition(Vec3(0.0f));
    PhysicsStep();
    volumeLog.take();
    // One second of long frames: 50 physics steps.
    Simulate(1.0f, 0.1f);
    EXPECT_EQ(volumeLog.count("triggerStay Crate"), 50u);
}

// Where a collider taken out of the volume is put.
constexpr Vec3 kFarAway{20.0f, 0.0f, 0.0f};

// A way of taking a collider inside the volume far away between two steps.
struct Away : testing_support::NamedCase {
    // The character controller rather than the crate.
    bool walker;
    // A plain function pointer, so the lambdas given for it can capture nothing and must reach
    // everything through the subject.
    void (*takeAway)(GameObject& subject);
};

class TakenAwayTest : public TriggerTest, public ::testing::WithParamInterface<Away> {
protected:
    // For the walker cases each call makes another character, so a test calls this once and keeps
    // the reference. Either way the subject carries a log, which the test body looks up as a
    // component.
    GameObject& Subject() {
        if (!GetParam().walker) {
            return crate;
        }
        GameObject& walker = world().createObject("Walker");
        walker.addComponent<engine::CharacterController>();
        Watch(walker);
        return walker;
    }
};

// The enter is asserted first, since an exit means nothing unless the pair was known to be
// touching. The second step then shows that the exit is not repeated.
TEST_P(TakenAwayTest, IsHeardLeavingAtTheNextStepAndNoMoreAfter) {
    GameObject& subject = Subject();
    testing_support::ContactLog& subjectLog = *subject.getComponent<testing_support::ContactLog>();
    subject.transform().setPosition(Vec3(0.0f));
    PhysicsStep();
    ASSERT_EQ(volumeLog.take(), Events{"triggerEnter " + subject.name()});
    subjectLog.take();

    GetParam().takeAway(subject);
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{"triggerExit " + subject.name()});
    EXPECT_EQ(subjectLog.take(), Events{"triggerExit Volume"});
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{});
    EXPECT_EQ(subjectLog.take(), Events{});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TakenAwayTest,
    ::testing::Values(Away{{"BodyMoved"},
                           false,
                           [](GameObject& crate) { crate.transform().setPosition(kFarAway); }},
                      Away{{"MoverPlaced"},
                           true,
                           [](GameObject& walker) { walker.transform().setPosition(kFarAway); }},
                      Away{{"MoverMoved"},
                           true,
                           [](GameObject& walker) {
                               // The controller's move takes a displacement and not a place, hence
                               // the difference from where the walker stands.
                               walker.getComponent<engine::CharacterController>()->move(
                                   kFarAway - walker.transform().position());
                           }},
                      // Switched off, put far away and switched on again before the step:
                      // the way the test panel takes the character to another place.
                      Away{{"MoverTeleported"},
                           true,
                           [](GameObject& walker) {
                               auto& mover = *walker.getComponent<engine::CharacterController>();
                               // The position changes while the controller is off, so it comes on
                               // again already 20 m away. No step runs in between, and the exit
                               // must still be heard.
                               mover.setEnabled(false);
                               walker.transform().setPosition(kFarAway);
                               mover.setEnabled(true);
                           }},
                      Away{{"BodyTeleported"},
                           false,
                           [](GameObject& crate) {
                               // Here collider and body go off together with the object, while the
                               // next case switches off the collider alone and leaves the body on.
                               crate.setActive(false);
                               crate.transform().setPosition(kFarAway);
                               crate.setActive(true);
                           }},
                      Away{{"ColliderTeleported"},
                           false,
                           [](GameObject& crate) {
                               auto& box = *crate.getComponent<engine::BoxCollider>();
                               box.setEnabled(false);
                               crate.transform().setPosition(kFarAway);
                               box.setEnabled(true);
                           }}),
    testing_support::CaseName{});

// A way of switching the crate off and on again.
struct SwitchOff : testing_support::NamedCase {
    void (*off)(GameObject& crate);
    void (*on)(GameObject& crate);
};

class SwitchedOffTest : public TriggerTest, public ::testing::WithParamInterface<SwitchOff> {
protected:
    // The crate inside the volume, both told of it.
    void CrateInside() {
        // Leaves the pair touching and both logs empty, so whatever a test reads next comes from
        // the switching.
        crate.transform().setPosition(Vec3(0.0f));
        PhysicsStep();
        volumeLog.take();
        crateLog.take();
    }
};

// Boarding a vehicle and leaving it at an exit point inside its volume.
TEST_P(SwitchedOffTest, IsHeardOfNeitherWhileOffNorWhenOnAgainInside) {
    CrateInside();
    GetParam().off(crate);
    Step(5, 0.02f);
    EXPECT_EQ(volumeLog.take(), Events{});
    EXPECT_EQ(crateLog.take(), Events{});

    GetParam().on(crate);
    // A stay and not a second enter: the pair is remembered through the five silent steps, and the
    // first step after the return decides how it goes on.
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{"triggerStay Crate"});
    EXPECT_EQ(crateLog.take(), Events{"triggerStay Volume"});
}

TEST_P(SwitchedOffTest, OffAndOnAgainBetweenTwoStepsGoesOnStaying) {
    CrateInside();
    GetParam().off(crate);
    GetParam().on(crate);
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{"triggerStay Crate"});
}

// The exit is held back while the crate is off and is told at the first step after it returns, to
// both sides and once.
TEST_P(SwitchedOffTest, OnAgainFarAwayAfterAWhileIsHeardLeaving) {
    CrateInside();
    GetParam().off(crate);
    Step(5, 0.02f);
    crate.transform().setPosition(kFarAway);
    EXPECT_EQ(volumeLog.take(), Events{});

    GetParam().on(crate);
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{"triggerExit Crate"});
    EXPECT_EQ(crateLog.take(), Events{"triggerExit Volume"});
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchedOffTest,
    ::testing::Values(SwitchOff{{"ObjectInactive"},
                                [](GameObject& crate) { crate.setActive(false); },
                                [](GameObject& crate) { crate.setActive(true); }},
                      SwitchOff{{"ColliderDisabled"},
                                [](GameObject& crate) {
                                    crate.getComponent<engine::BoxCollider>()->setEnabled(false);
                                },
                                [](GameObject& crate) {
                                    crate.getComponent<engine::BoxCollider>()->setEnabled(true);
                                }}),
    testing_support::CaseName{});

// The volumes span -1 to 1 and 0.5 to 2.5. At 1.0 the crate spans 0.5 to 1.5 and is in both; at
// -0.5 it spans -1 to 0 and is in the first alone. Each remembered pair is therefore settled by
// itself.
TEST_F(TriggerTest, OnAgainInsideOneOfTwoVolumesIsHeardLeavingOnlyTheOther) {
    GameObject& second = Trigger("Second", Vec3(1.5f, 0.0f, 0.0f), Vec3(2.0f));
    testing_support::ContactLog& secondLog = Watch(second);
    crate.transform().setPosition(Vec3(1.0f, 0.0f, 0.0f));
    PhysicsStep();
    ASSERT_EQ(volumeLog.take(), Events{"triggerEnter Crate"});
    ASSERT_EQ(secondLog.take(), Events{"triggerEnter Crate"});

    crate.setActive(false);
    crate.transform().setPosition(Vec3(-0.5f, 0.0f, 0.0f));
    crate.setActive(true);
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{"triggerStay Crate"});
    EXPECT_EQ(secondLog.take(), Events{"triggerExit Crate"});
}

// Whichever of the two volumes the pairs' order puts first.
TEST_F(TriggerTest, GoingFromOneVolumeIntoAnotherInOneStepLeavesTheFirstBeforeEnteringTheSecond) {
    Trigger("Second", kFarAway, Vec3(2.0f));
    crate.transform().setPosition(Vec3(0.0f));
    PhysicsStep();
    crateLog.take();

    crate.transform().setPosition(kFarAway);
    PhysicsStep();
    // The order within the list is what counts here. The trip is made both ways, so an order that
    // merely followed the volumes' creation would fail one of them.
    EXPECT_EQ(crateLog.take(), (Events{"triggerExit Volume", "triggerEnter Second"}));
    crate.transform().setPosition(Vec3(0.0f));
    PhysicsStep();
    EXPECT_EQ(crateLog.take(), (Events{"triggerExit Second", "triggerEnter Volume"}));
}

// Without its body the crate's collider stays in place but counts as fixed, and two fixed
// colliders make no pair. Unlike switching the collider off, this ends the contact at once, so the
// body's return brings an enter and not a stay.
TEST_F(TriggerTest, ABodySwitchedOffLeavesFixedGeometryThatAFixedVolumeHearsLeaving) {
    crate.transform().setPosition(Vec3(0.0f));
    PhysicsStep();
    volumeLog.take();
    auto& body = *crate.getComponent<engine::Rigidbody>();
    body.setEnabled(false);
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{"triggerExit Crate"});
    Step(3, 0.02f);
    EXPECT_EQ(volumeLog.take(), Events{});
    body.setEnabled(true);
    PhysicsStep();
    EXPECT_EQ(volumeLog.take(), Events{"triggerEnter Crate"});
}

// The opposite of switching the crate off: the volume's pairs are dropped without an exit, so the
// crate, which never moved, is told of an enter when the volume returns.
TEST_F(TriggerTest, TheVolumeSwitchedOffForgetsWhoWasInsideAndHearsThemEnterAfresh) {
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

// The crate's going off alone would keep the pair, but the volume's going off drops it. The
// crate's return therefore finds nothing to resume, and both sides hear an enter once the volume
// is back.
TEST_F(TriggerTest, BothSwitchedOffMeetAfreshOnlyWhenTheVolumeIsOnAgain) {
    crate.transform().setPosition(Vec3(0.0f));
    PhysicsStep();
    crateLog.take();
    volumeLog.take();
    crate.setActive(false);
    volume.setActive(false);
    crate.setActive(true);
    Step(3, 0.02f);
    EXPECT_EQ(crateLog.take(), Events{});
    volume.setActive(true);
    PhysicsStep();
    EXPECT_EQ(crateLog.take(), Events{"triggerEnter Volume"});
    EXPECT_EQ(volumeLog.take(), Events{"triggerEnter Crate"});
}

TEST_F(TriggerTest, AVolumeDestroyedWhileTheColliderIsOffIsNeverHeardOf) {
    crate.transform().setPosition(Vec3(0.0f));
    PhysicsStep();
    crateLog.take();
    crate.setActive(false);
    // Destruction waits for the end of the frame.
    world().destroy(volume);
    // This frame has to end while the crate is still off, so that the volume is gone before the
    // crate returns to look for it.
    PhysicsStep();
    crate.setActive(true);
    Step(3, 0.02f);
    EXPECT_EQ(crateLog.take(), Events{});
    EXPECT_EQ(engine().physics().touchingPairCount(), 0u);
}

TEST_F(TriggerTest, DestroyedInsideLeavesSilentlyAndLeavesNothingBehind) {
    crate.transform().setPosition(Vec3(0.0f));
    PhysicsStep();
    volumeLog.take();
    world().destroy(crate);
    PhysicsStep();
    // The crate still exists during the step of the frame that destroys it, so whatever that step
    // told is dropped, and silence is asked of the later steps.
    volumeLog.take();
    Step(3, 0.02f);
    EXPECT_EQ(volumeLog.take(), Events{});
    EXPECT_EQ(engine().physics().touchingPairCount(), 0u);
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
    // The wall's top is at 0.5 and the sensor spans 0 to 1 in height, so they overlap by half a
    // metre. The sensor's kinematic body is what lets it pair with a wall that has none.
    sensor.transform().setPosition(Vec3(10.0f, 0.5f, 0.0f));
    PhysicsStep();
    EXPECT_EQ(wallLog.take(), Events{"triggerEnter Sensor"});
}

TEST_F(TriggerTest, VolumesHearNothingOfOtherVolumesNorOfTheirOwnObject) {
    // A moving volume on an object with a solid body of its own, like a
    // unit's contact reach, reaching into the fixed volume.
    GameObject& unit = world().createObject("Unit");
    // At x = 2 this trigger spans 0.5 to 3.5 and reaches 0.5 m into the volume, while the solid
    // box spans 1.5 to 2.5 and stays outside it. Silence in the volume's log is thus about two
    // triggers meeting, and silence in the unit's log also covers its own solid box.
    unit.addComponent<engine::BoxCollider>(Vec3(3.0f)).setTrigger(true);
    unit.addComponent<engine::BoxCollider>(Vec3(1.0f));
    unit.addComponent<engine::Rigidbody>().setKinematic(true);
    unit.transform().setPosition(Vec3(2.0f, 0.0f, 0.0f));
    testing_support::ContactLog& unitLog = Watch(unit);
    PhysicsStep();
    PhysicsStep();
    EXPECT_EQ(unitLog.take(), Events{});
    EXPECT_EQ(volumeLog.take(), Events{});
    // Solids still set off the moving volume.
    crate.transform().setPosition(Vec3(3.0f, 0.0f, 0.0f));
    PhysicsStep();
    EXPECT_EQ(unitLog.take(), Events{"triggerEnter Crate"});
}

TEST_F(TriggerTest, ASceneLoadTakesEveryColliderAndBodyOutOfTheWorld) {
    crate.transform().setPosition(Vec3(0.0f));
    PhysicsStep();
    ASSERT_GT(engine().physics().objectCount(), 0);
    // The counts are read with no step in between, so physics has to be emptied within this call,
    // unlike a single destroy, which waits for the end of the frame.
    world().destroyAllExceptKept();
    EXPECT_EQ(engine().physics().objectCount(), 0);
    EXPECT_EQ(engine().physics().touchingPairCount(), 0u);
    // Nothing is compared after this step; it passes if stepping the emptied world runs through.
    PhysicsStep();
}

}  // namespace
