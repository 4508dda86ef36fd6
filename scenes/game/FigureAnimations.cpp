#include "scenes/game/FigureAnimations.h"

#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "scenes/game/FigureClips.h"

namespace scenes {
namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorState;
using Conditions = std::vector<engine::AnimatorCondition>;

// Within this of rest the walking floats count as standing still.
constexpr float kMoveThreshold = 0.1f;

// A layer that shows nothing until a state is faded to, and goes back to
// nothing when that state has run once.
int overlayLayer(AnimatorController& controller, std::string name, AnimatorState state) {
    const int layer = controller.addLayer(std::move(name));
    // Copied before the state is moved into the controller, since the transition back needs its
    // name afterwards.
    const std::string shown = state.name;
    controller.addState(layer, {.name = "Empty"});
    controller.addState(layer, std::move(state));
    // The way back has no condition, only the end of one run. The way in is left to the caller: a
    // cross-fade by layer number, or a transition added to the returned layer.
    controller.addTransition(layer,
                             {.from = shown, .to = "Empty", .exitTime = 1.0f, .duration = 0.1f});
    return layer;
}

// Adds to `more` the bounds that hold "Vertical" near rest, so that sideways walking and idling
// never compete with Forward or Backward. With Vertical 0.5 and Horizontal 0.5 only Forward fits;
// with Vertical 0.05 and Horizontal 0.5 only Right does.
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
    // Both sideways states play the same pose; they stay separate so that each has its own
    // condition on the sign of "Horizontal".
    controller.addState(base, {.name = "Left", .length = 0.8f, .pose = "Figure.Strafe"});
    controller.addState(base, {.name = "Right", .length = 0.8f, .pose = "Figure.Strafe"});
    controller.addState(base, {.name = "Jump", .length = 0.5f, .pose = "Figure.Jump"});

    // Joined to each walk below, so that none of them can pull the figure out of Jump while "Aim"
    // is set.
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
    // With no `from`, this can be taken from whichever walk is playing. Nothing leads back
    // explicitly: once "Aim" clears, the walk that fits the floats takes over.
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
                                                               std::string_view grip) {
    const std::string suffix(grip);
    addStandInClips(poses);

    auto controller = std::make_shared<AnimatorController>("Player." + suffix);
    controller->addFloat("Horizontal");
    controller->addFloat("Vertical");
    controller->addBool("Holstered");
    controller->addBool("Aim");
    addWalking(*controller);

    // The layers are numbered in the order they are added: Base 0, Arms 1, Holster 2, Fire 3,
    // Reload 4. A layer inserted before Fire or Reload would shift them away from kPlayerFireLayer
    // and kPlayerReloadLayer.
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
    // Leaves on the bool alone, without an exit time, so clearing "Holstered" early also cuts the
    // clip short.
    controller->addTransition(holster, {.from = "Holster",
                                        .to = "Empty",
                                        .conditions = {{"Holstered", AnimatorConditionMode::False}},
                                        .duration = 0.1f});

    // No parameter leads into Fire or Reload, so they show only when game code cross-fades to
    // them.
    overlayLayer(*controller, "Fire",
                 {.name = "Fire", .length = 0.2f, .loop = false, .pose = "Fire." + suffix});
    overlayLayer(*controller, "Reload",
                 {.name = "Reload", .length = 1.6f, .loop = false, .pose = "Reload." + suffix});
    return controller;
}

std::shared_ptr<const AnimatorController> makeUnitController(engine::AnimationPoseLibrary& poses) {
    addStandInClips(poses);
    auto controller = std::make_shared<AnimatorController>("Unit");
    const int base = controller->addLayer("Base");
    controller->addState(base, {.name = "Idle", .length = 2.0f, .pose = "Figure.Idle"});
    controller->addState(base, {.name = "Run", .length = 0.6f, .pose = "Figure.Run"});
    controller->addState(base, {.name = "Fight", .length = 0.8f, .pose = "Figure.Fight"});
    // Death doesn't loop, so the figure doesn't fall over and over; another trigger can still take
    // it out of this state.
    controller->addState(base,
                         {.name = "Death", .length = 0.9f, .loop = false, .pose = "Figure.Death"});
    // One string serves as trigger, condition and target state, so a name here must match a state
    // added above exactly.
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
    // The trigger is used on this layer alone, so a strike leaves the Base state, such as Run,
    // playing beneath it.
    controller->addTransition(strike, {.to = "Strike",
                                       .conditions = {{"attack0", AnimatorConditionMode::Trigger}},
                                       .duration = 0.05f});
    return controller;
}

}  // namespace scenes
