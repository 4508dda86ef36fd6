#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationService.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AnimationPose;
using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::PoseCurve;
using engine::Vec3;

// Counts the steps a marching figure's clip tells of.
class StepCounter : public engine::Component {
public:
    int steps = 0;

protected:
    void awake() override {
        defineOperation("OnStep", [this] { ++steps; });
    }
};

// Poses on a figure with a "Body/Leg" and a "Body/Arm/Weapon".
class PoseBlendTest : public testing_support::EngineTest {
protected:
    PoseBlendTest() {
        auto& poses = engine().animation().poses();
        // Run: the leg swings between -30 and 30 degrees once a second.
        poses.add(AnimationPose("Run", {{.path = "Body/Leg",
                                         .curve = PoseCurve::Cycle,
                                         .rotationFrom = {-30, 0, 0},
                                         .rotationTo = {30, 0, 0}}}));
        // Holster: the weapon is lowered 0.5 m and tipped 80 degrees down.
        poses.add(AnimationPose("Holster", {{.path = "Body/Arm/Weapon",
                                             .curve = PoseCurve::Ramp,
                                             .rotationTo = {80, 0, 0},
                                             .positionTo = {0, -0.5f, 0}}}));
        poses.add(AnimationPose("Stand", {{.path = "Body/Leg", .curve = PoseCurve::Hold}}));

        controller = std::make_shared<AnimatorController>("Figure");
        const int base = controller->addLayer("Base");
        // Each layer starts in the state added first, so a new figure stands with the leg at rest
        // and the arms layer changes nothing.
        controller->addState(base, {.name = "Stand", .pose = "Stand"});
        controller->addState(base, {.name = "Run", .pose = "Run"});
        const int arms = controller->addLayer("Arms");
        controller->addState(arms, {.name = "Empty"});
        controller->addState(arms,
                             {.name = "Holster", .length = 1.0f, .loop = false, .pose = "Holster"});

        GameObject& figure = world().createObject("Figure");
        GameObject& body = world().createObject("Body", &figure.transform());
        leg = &world().createObject("Leg", &body.transform()).transform();
        // A rest that is not zero shows whether a pose is applied on top of it or replaces it.
        // LegSwing() takes out this same turn, so the two must change together.
        leg->setLocalEulerAngles({0, 90, 0});
        GameObject& arm = world().createObject("Arm", &body.transform());
        weapon = &world().createObject("Weapon", &arm.transform()).transform();
        weapon->setLocalPosition({0.2f, 0, 0.4f});
        animator = &figure.addComponent<Animator>();
        animator->setController(controller);
    }

    // The leg's pitch away from its rest (which is turned 90 degrees about up).
    float LegSwing() const {
        // Multiplying by the inverse of the rest leaves only what the pose added.
        const engine::Quat offset =
            glm::inverse(engine::quatFromEuler({0, 90, 0})) * leg->localRotation();
        const float pitch = engine::eulerFromQuat(offset).x;
        // Folds the angle into the range around zero, so a swing of 330 degrees reads as -30.
        return pitch > 180.0f ? pitch - 360.0f : pitch;
    }

    std::shared_ptr<AnimatorController> controller;
    Animator* animator = nullptr;
    engine::Transform* leg = nullptr;
    engine::Transform* weapon = nullptr;
};

TEST_F(PoseBlendTest, ARunningStateSwingsTheLegOverItsCycle) {
    animator->crossFade("Run", 0.0f);
    Simulate(0.25f, 0.05f);  // a quarter cycle: halfway, 0 degrees
    EXPECT_NEAR(LegSwing(), 0.0f, 0.5f);
    Simulate(0.25f, 0.05f);  // the far end
    EXPECT_NEAR(LegSwing(), 30.0f, 0.5f);
    Simulate(0.5f, 0.05f);  // back at the start
    EXPECT_NEAR(LegSwing(), -30.0f, 0.5f);
}

TEST_F(PoseBlendTest, ACrossFadeMovesTheLegByTheFadesWeight) {
    animator->crossFade("Run", 0.0f, 0, 0.5f);  // leg at +30
    // A step of no length applies the pose without moving Run on from 0.5.
    animator->advance(0.0f);
    EXPECT_NEAR(LegSwing(), 30.0f, 0.5f);
    // Stand holds the leg at rest; the fade takes 1 s (1 x Stand's 1 s).
    animator->crossFade("Stand", 1.0f);
    animator->advance(0.5f);
    // Run is back at its start (-30) by now; half of that shows.
    EXPECT_NEAR(animator->transitionProgress(), 0.5f, 0.001f);
    EXPECT_NEAR(LegSwing(), -15.0f, 0.5f);
    // The full second is now over, so Run has no weight left and the leg is exactly at Stand's
    // rest.
    animator->advance(0.5f);
    EXPECT_NEAR(LegSwing(), 0.0f, 0.01f);
    EXPECT_EQ(animator->currentStateName(), "Stand");
}

TEST_F(PoseBlendTest, AnUpperLayerLowersTheWeaponOverTheBaseAndItsRestComesBack) {
    animator->crossFade("Run", 0.0f);
    animator->crossFade("Holster", 0.0f, 1);
    // Holster lasts 1 s and does not loop, so after 1.2 s its ramp is complete and holds there.
    Simulate(1.2f);
    EXPECT_NEAR(weapon->localPosition().y, -0.5f, 0.001f);
    // The pose moves only y, so the 0.2 of the rest must still be there in x.
    EXPECT_NEAR(weapon->localPosition().x, 0.2f, 0.001f);
    EXPECT_NEAR(weapon->localEulerAngles().x, 80.0f, 0.5f);
    // Half the layer's weight lets half its offset through: 0.5 x -0.5 = -0.25.
    animator->setLayerWeight(1, 0.5f);
    Step();
    EXPECT_NEAR(weapon->localPosition().y, -0.25f, 0.001f);
    // The empty state of the layer gives the weapon back its rest.
    animator->crossFade("Empty", 0.0f, 1);
    Step();
    EXPECT_NEAR(weapon->localPosition().y, 0.0f, 0.001f);
    EXPECT_NEAR(weapon->localPosition().z, 0.4f, 0.001f);
}

TEST_F(PoseBlendTest, AMissingPoseOrChildIsALogLineAndTheRestStillMoves) {
    // This takes the place of the constructor's Run pose. One of its two parts names a child the
    // figure lacks; the other must still hold the leg at 20 degrees.
    engine().animation().poses().add(AnimationPose(
        "Run", {{.path = "Body/Tail", .curve = PoseCurve::Ramp, .rotationTo = {0, 0, 45}},
                {.path = "Body/Leg", .curve = PoseCurve::Hold, .rotationFrom = {20, 0, 0}}}));
    // Fly is never played, yet its unknown pose is expected in the log: poses are looked up for a
    // controller's states without waiting for them to play.
    controller->addState(0, {.name = "Fly", .pose = "Flying"});
    animator->setController(controller);
    animator->crossFade("Run", 0.0f);
    Step();
    EXPECT_TRUE(log.contains("animator on \"Figure\": there is no child \"Body/Tail\" to animate"));
    EXPECT_TRUE(
        log.contains("animator on \"Figure\": state \"Fly\" names the unknown pose "
                     "\"Flying\""));
    EXPECT_NEAR(LegSwing(), 20.0f, 0.5f);
}

// Seen from a camera at the origin looking along +Z: a figure close behind
// it and one well in front take their pose every frame; one far behind and
// one far ahead take it every other frame and keep the last one between,
// yet hear every step their clip tells of. Without the camera every figure
// is posed every frame again.
TEST_F(PoseBlendTest, FiguresOutOfSightOrFarArePosedEveryOtherFrameAndHearEveryEvent) {
    GameObject& eye = world().createObject("Eye");
    eye.setTag("MainCamera");
    eye.addComponent<engine::Camera>();
    controller->addState(
        0, {.name = "March", .pose = "Run", .events = {{.time = 0.5f, .operation = "OnStep"}}});
    struct Figure {
        const char* name;
        Vec3 at;
        bool everyFrame;
        engine::Transform* leg = nullptr;
        StepCounter* counter = nullptr;
        engine::Quat before{};
        int posed = 0;
    };
    Figure figures[] = {{"close behind", {0, 0, -6}, true},
                        {"in front", {3, 0, 30}, true},
                        {"far behind", {0, 0, -20}, false},
                        {"far ahead", {0, 0, 60}, false}};
    for (Figure& figure : figures) {
        GameObject& root = world().createObject(figure.name);
        root.transform().setPosition(figure.at);
        GameObject& body = world().createObject("Body", &root.transform());
        figure.leg = &world().createObject("Leg", &body.transform()).transform();
        GameObject& arm = world().createObject("Arm", &body.transform());
        world().createObject("Weapon", &arm.transform());
        figure.counter = &root.addComponent<StepCounter>();
        Animator& marching = root.addComponent<Animator>();
        marching.setController(controller);
        marching.crossFade("March", 0.0f);
    }
    Step();
    const int frames = 150;
    for (int frame = 0; frame < frames; ++frame) {
        for (Figure& figure : figures) {
            figure.before = figure.leg->localRotation();
        }
        Step();
        // The figure close behind is posed every frame: the others show its
        // pose of this frame or keep their own of the last.
        const engine::Quat now = figures[0].leg->localRotation();
        for (Figure& figure : figures) {
            const engine::Quat shown = figure.leg->localRotation();
            ASSERT_TRUE(shown == now || shown == figure.before) << figure.name << " " << frame;
            figure.posed += shown == now && now != figure.before ? 1 : 0;
        }
    }
    for (const Figure& figure : figures) {
        if (figure.everyFrame) {
            EXPECT_EQ(figure.posed, frames) << figure.name;
        } else {
            EXPECT_NEAR(figure.posed, frames / 2, 1) << figure.name;
        }
        // 2.5 s of a one-second clip, a step halfway through each run.
        EXPECT_EQ(figure.counter->steps, 3) << figure.name;
        EXPECT_EQ(figure.counter->steps, figures[0].counter->steps) << figure.name;
    }

    eye.setActive(false);
    for (Figure& figure : figures) {
        figure.before = figure.leg->localRotation();
    }
    Step();
    for (const Figure& figure : figures) {
        EXPECT_EQ(figure.leg->localRotation(), figures[0].leg->localRotation()) << figure.name;
        EXPECT_NE(figure.leg->localRotation(), figure.before) << figure.name;
    }
}

}  // namespace
