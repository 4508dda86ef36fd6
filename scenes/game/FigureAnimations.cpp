#include "scenes/game/FigureAnimations.h"

#include <array>
#include <string>
#include <vector>

#include "engine/anim/AnimationPoseLibrary.h"
#include "engine/anim/AnimatorController.h"
#include "scenes/game/Figures.h"

namespace scenes {
namespace {

using engine::AnimationPose;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorState;
using engine::PoseChannel;
using engine::PoseCurve;
using engine::Vec3;
using Conditions = std::vector<engine::AnimatorCondition>;

// Within this of rest the walking floats count as standing still.
constexpr float kMoveThreshold = 0.1f;

PoseChannel hold(std::string_view path, Vec3 rotation, Vec3 position = Vec3(0.0f)) {
    return {.path = std::string(path),
            .curve = PoseCurve::Hold,
            .rotationFrom = rotation,
            .rotationTo = rotation,
            .positionFrom = position,
            .positionTo = position};
}

PoseChannel cycle(std::string_view path, Vec3 from, Vec3 to, float phase = 0.0f) {
    return {.path = std::string(path),
            .curve = PoseCurve::Cycle,
            .rotationFrom = from,
            .rotationTo = to,
            .phase = phase};
}

// The body bobbing (down by `dip`, `cycles` times a run) and leaning.
PoseChannel bob(float dip, float cycles, Vec3 lean = Vec3(0.0f)) {
    return {.path = std::string(figure_part::kBody),
            .curve = PoseCurve::Cycle,
            .rotationFrom = lean,
            .rotationTo = lean,
            .positionTo = {0.0f, -dip, 0.0f},
            .cycles = cycles};
}

PoseChannel swing(std::string_view path, Vec3 from, Vec3 to) {
    return {.path = std::string(path),
            .curve = PoseCurve::Swing,
            .rotationFrom = from,
            .rotationTo = to};
}

PoseChannel ramp(std::string_view path, Vec3 to, Vec3 positionTo = Vec3(0.0f)) {
    return {.path = std::string(path),
            .curve = PoseCurve::Ramp,
            .rotationTo = to,
            .positionTo = positionTo};
}

using namespace figure_part;

// Adds the pose unless the library has it: a pose added again would make
// every animator bind its poses afresh, and controllers are made as
// templates are built, while figures already play.
void addOnce(engine::AnimationPoseLibrary& poses, std::string name,
             std::vector<PoseChannel> channels, std::vector<engine::AnimationEvent> events = {}) {
    if (!poses.find(name)) {
        poses.add(AnimationPose(std::move(name), std::move(channels), std::move(events)));
    }
}

// The poses every figure shares: standing, walking every way, jumping,
// fighting, striking and falling dead.
void addSharedPoses(engine::AnimationPoseLibrary& poses) {
    addOnce(poses, "Figure.Idle",
            {bob(0.015f, 1.0f), cycle(kHead, {0, -4, 0}, {0, 4, 0}),
             cycle(kLeftArm, {0, 0, -3}, {0, 0, -6}), cycle(kRightArm, {0, 0, 3}, {0, 0, 6}),
             hold(kLeftLeg, Vec3(0.0f)), hold(kRightLeg, Vec3(0.0f))});
    // Legs swing in turn, each arm against its leg.
    addOnce(poses, "Figure.Run",
            {bob(0.05f, 2.0f, {8, 0, 0}), cycle(kLeftLeg, {-35, 0, 0}, {35, 0, 0}),
             cycle(kRightLeg, {-35, 0, 0}, {35, 0, 0}, 0.5f),
             cycle(kLeftArm, {30, 0, -5}, {-30, 0, -5}),
             cycle(kRightArm, {30, 0, 5}, {-30, 0, 5}, 0.5f)});
    addOnce(poses, "Figure.WalkBack",
            {bob(0.03f, 2.0f, {-4, 0, 0}), cycle(kLeftLeg, {20, 0, 0}, {-20, 0, 0}),
             cycle(kRightLeg, {20, 0, 0}, {-20, 0, 0}, 0.5f),
             cycle(kLeftArm, {-15, 0, -5}, {15, 0, -5}),
             cycle(kRightArm, {-15, 0, 5}, {15, 0, 5}, 0.5f)});
    // Side steps: the legs open and close.
    addOnce(poses, "Figure.Strafe",
            {bob(0.03f, 2.0f), cycle(kLeftLeg, {0, 0, 0}, {0, 0, -20}),
             cycle(kRightLeg, {0, 0, 0}, {0, 0, 20}), cycle(kLeftArm, {0, 0, -5}, {0, 0, -15}),
             cycle(kRightArm, {0, 0, 5}, {0, 0, 15})});
    addOnce(poses, "Figure.Jump",
            {hold(kBody, Vec3(0.0f), {0, 0.05f, 0}), hold(kLeftLeg, {-45, 0, 0}),
             hold(kRightLeg, {15, 0, 0}), hold(kLeftArm, {-20, 0, -35}),
             hold(kRightArm, {-20, 0, 35})});
    addOnce(poses, "Figure.Fight",
            {hold(kBody, {10, 15, 0}), hold(kLeftLeg, {-20, 0, -5}), hold(kRightLeg, {15, 0, 5}),
             hold(kLeftArm, {-70, 25, 0}), cycle(kRightArm, {-40, 0, 10}, {-130, 0, 10})});
    addOnce(poses, "Figure.Strike",
            {swing(kBody, {10, 15, 0}, {10, -20, 0}), swing(kRightArm, {-40, 0, 10}, {-95, 0, 0})});
    // Falls on its back: the body tips over backwards about the hips and
    // drops to the ground, arms flung out.
    addOnce(poses, "Figure.Death",
            {ramp(kBody, {-85, 0, 0}, {0, -0.82f, 0}), ramp(kHead, {-20, 0, 0}),
             ramp(kLeftArm, {0, 0, -70}), ramp(kRightArm, {0, 0, 70}), hold(kLeftLeg, Vec3(0.0f)),
             hold(kRightLeg, Vec3(0.0f))});
}

// The poses of one way of holding a weapon: holding it, putting it away
// and drawing the next (ending with OnAnimationEndedHolster), the kick of a
// shot, and a reload with the left hand going down to the belt for a
// magazine (OnSetActiveMagazine as it goes in, OnAnimationEndedReload at
// the end).
void addWeaponPoses(engine::AnimationPoseLibrary& poses, const ArmPose& arms,
                    const std::string& suffix) {
    addOnce(poses, "Hold." + suffix,
            {hold(kRightArm, arms.rightArm), hold(kLeftArm, arms.leftArm)});
    addOnce(
        poses, "Holster." + suffix,
        {swing(kRightArm, arms.rightArm, {10, 0, 8}), swing(kLeftArm, arms.leftArm, {5, 0, -8})},
        {{.time = 1.0f, .operation = "OnAnimationEndedHolster"}});
    addOnce(poses, "Fire." + suffix,
            {swing(kRightArm, arms.rightArm, arms.rightArm + Vec3(-12, 0, 0)),
             swing(kLeftArm, arms.leftArm, arms.leftArm + Vec3(-8, 0, 0))});
    addOnce(poses, "Reload." + suffix,
            {swing(kRightArm, arms.rightArm, arms.rightArm + Vec3(25, 0, 0)),
             swing(kLeftArm, arms.leftArm, {-20, 10, -10})},
            {{.time = 0.6f, .operation = "OnSetActiveMagazine"},
             {.time = 1.0f, .operation = "OnAnimationEndedReload"}});
}

// A layer that shows nothing until a state is faded to, and goes back to
// nothing when that state has run once.
int overlayLayer(AnimatorController& controller, std::string name, AnimatorState state) {
    const int layer = controller.addLayer(std::move(name));
    const std::string shown = state.name;
    controller.addState(layer, {.name = "Empty"});
    controller.addState(layer, std::move(state));
    controller.addTransition(layer,
                             {.from = shown, .to = "Empty", .exitTime = 1.0f, .duration = 0.1f});
    return layer;
}

Conditions standingStill(Conditions more = {}) {
    more.push_back({"Vertical", AnimatorConditionMode::Less, kMoveThreshold});
    more.push_back({"Vertical", AnimatorConditionMode::Greater, -kMoveThreshold});
    return more;
}

// Walking picks its state by the floats, forward and back first, and
// jumping (while "Aim" holds) overrides them all.
void addWalking(AnimatorController& controller) {
    const int base = controller.addLayer("Base");
    controller.addState(base, {.name = "Idle", .length = 2.0f, .pose = "Figure.Idle"});
    controller.addState(base, {.name = "Forward", .length = 0.7f, .pose = "Figure.Run"});
    controller.addState(base, {.name = "Backward", .length = 0.9f, .pose = "Figure.WalkBack"});
    controller.addState(base, {.name = "Left", .length = 0.8f, .pose = "Figure.Strafe"});
    controller.addState(base, {.name = "Right", .length = 0.8f, .pose = "Figure.Strafe"});
    controller.addState(base, {.name = "Jump", .length = 0.5f, .pose = "Figure.Jump"});

    const engine::AnimatorCondition grounded{"Aim", AnimatorConditionMode::False};
    const struct {
        const char* state;
        Conditions when;
    } walks[] = {
        {"Forward", {{"Vertical", AnimatorConditionMode::Greater, kMoveThreshold}}},
        {"Backward", {{"Vertical", AnimatorConditionMode::Less, -kMoveThreshold}}},
        {"Right", standingStill({{"Horizontal", AnimatorConditionMode::Greater, kMoveThreshold}})},
        {"Left", standingStill({{"Horizontal", AnimatorConditionMode::Less, -kMoveThreshold}})},
        {"Idle", standingStill({{"Horizontal", AnimatorConditionMode::Less, kMoveThreshold},
                                {"Horizontal", AnimatorConditionMode::Greater, -kMoveThreshold}})},
    };
    controller.addTransition(
        base,
        {.to = "Jump", .conditions = {{"Aim", AnimatorConditionMode::True}}, .duration = 0.1f});
    for (const auto& walk : walks) {
        Conditions when = walk.when;
        when.push_back(grounded);
        controller.addTransition(
            base, {.to = walk.state, .conditions = std::move(when), .duration = 0.15f});
    }
}

}  // namespace

std::shared_ptr<const AnimatorController> makePlayerController(engine::AnimationPoseLibrary& poses,
                                                               const ArmPose& arms) {
    const std::string suffix(arms.name);
    addSharedPoses(poses);
    addWeaponPoses(poses, arms, suffix);

    auto controller = std::make_shared<AnimatorController>("Player." + suffix);
    controller->addFloat("Horizontal");
    controller->addFloat("Vertical");
    controller->addBool("Holstered");
    controller->addBool("Aim");
    addWalking(*controller);

    const int held = controller->addLayer("Arms");
    controller->addState(held, {.name = "Hold", .pose = "Hold." + suffix});

    // The holster clip waits at its end, weapon away, until the change of
    // weapon is over and "Holstered" is cleared.
    const int holster = controller->addLayer("Holster");
    controller->addState(holster, {.name = "Empty"});
    controller->addState(
        holster, {.name = "Holster", .length = 0.6f, .loop = false, .pose = "Holster." + suffix});
    controller->addTransition(holster, {.to = "Holster",
                                        .conditions = {{"Holstered", AnimatorConditionMode::True}},
                                        .duration = 0.05f});
    controller->addTransition(holster, {.from = "Holster",
                                        .to = "Empty",
                                        .conditions = {{"Holstered", AnimatorConditionMode::False}},
                                        .duration = 0.1f});

    overlayLayer(*controller, "Fire",
                 {.name = "Fire", .length = 0.2f, .loop = false, .pose = "Fire." + suffix});
    overlayLayer(*controller, "Reload",
                 {.name = "Reload", .length = 1.6f, .loop = false, .pose = "Reload." + suffix});
    return controller;
}

std::shared_ptr<const AnimatorController> makeUnitController(engine::AnimationPoseLibrary& poses) {
    addSharedPoses(poses);
    auto controller = std::make_shared<AnimatorController>("Unit");
    const int base = controller->addLayer("Base");
    controller->addState(base, {.name = "Idle", .length = 2.0f, .pose = "Figure.Idle"});
    controller->addState(base, {.name = "Run", .length = 0.6f, .pose = "Figure.Run"});
    controller->addState(base, {.name = "Fight", .length = 0.8f, .pose = "Figure.Fight"});
    controller->addState(base,
                         {.name = "Death", .length = 0.9f, .loop = false, .pose = "Figure.Death"});
    for (const char* state : {"Idle", "Run", "Fight", "Death"}) {
        controller->addTrigger(state);
        controller->addTransition(base, {.to = state,
                                         .conditions = {{state, AnimatorConditionMode::Trigger}},
                                         .duration = 0.15f});
    }
    controller->addTrigger("attack0");
    const int strike =
        overlayLayer(*controller, "Strike",
                     {.name = "Strike", .length = 0.4f, .loop = false, .pose = "Figure.Strike"});
    controller->addTransition(strike, {.to = "Strike",
                                       .conditions = {{"attack0", AnimatorConditionMode::Trigger}},
                                       .duration = 0.05f});
    return controller;
}

}  // namespace scenes
