#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationService.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "looks/FigureLooks.h"
#include "scenes/game/FigureAnimations.h"
#include "scenes/game/Figures.h"
#include "scenes/game/UnitBox.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Animator;
using engine::GameObject;
using engine::Vec3;
namespace part = scenes::figure_part;

// Writes down the clip events the player's clips send, in order, as the
// character's animation bridge receives them.
class ClipEvents : public engine::Component {
public:
    ClipEvents() {
        for (const char* name :
             {"OnAnimationEndedHolster", "OnSetActiveMagazine", "OnAnimationEndedReload"}) {
            defineOperation(name, [this, name] { received.emplace_back(name); });
        }
    }
    std::vector<std::string> received;
};

class FiguresTest : public testing_support::EngineTest {
protected:
    GameObject& Figure(std::shared_ptr<const engine::AnimatorController> controller,
                       std::string_view model = scenes::kCharacterModel) {
        GameObject& figure =
            scenes::buildFigure(world(), "Figure", model, {0.8f, 0.2f, 0.2f, 1.0f});
        events = &figure.addComponent<ClipEvents>();
        animator = figure.getComponent<Animator>();
        animator->setController(std::move(controller));
        return figure;
    }
    engine::AnimationPoseLibrary& Poses() { return engine().animation().poses(); }
    // Whether any log line so far has `text` in it.
    bool LogMentions(std::string_view text) const {
        for (const std::string& line : log.texts()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    engine::Transform& Part(std::string_view path) {
        return *world().find("Figure")->transform().find(path);
    }

    Animator* animator = nullptr;
    ClipEvents* events = nullptr;
};

// The figure's parts are where poses and weapons look for them, and they
// are drawn with shared meshes.
TEST_F(FiguresTest, FigureHasItsPartsAndAWeaponSocketInTheRightHand) {
    GameObject& figure = Figure(scenes::makeUnitController(Poses()));
    for (std::string_view path : {part::kBody, part::kHead, part::kLeftArm, part::kRightArm,
                                  part::kLeftLeg, part::kRightLeg, part::kWeaponSocket}) {
        EXPECT_NE(figure.transform().find(path), nullptr) << path;
    }
    GameObject& other =
        scenes::buildFigure(world(), "Other", scenes::kCharacterModel, {0.2f, 0.2f, 0.8f, 1.0f});
    EXPECT_EQ(figure.getComponentInChildren<engine::MeshRenderer>()->mesh(),
              other.getComponentInChildren<engine::MeshRenderer>()->mesh());
    // The socket points where the arm points: down at rest, ahead when the
    // arm is raised to aim.
    const Vec3 forward = Part(part::kWeaponSocket).forward();
    EXPECT_NEAR(forward.y, -1.0f, 1e-4f);
    const float top = Part(part::kHead).position().y;
    EXPECT_GT(top, 1.4f);
    EXPECT_LT(top, scenes::kFigureHeight);
}

// A figure built from its model is drawn with the model's boxes and plays
// the model's clips in place of the code's poses.
TEST_F(FiguresTest, FigureFromItsModelPlaysTheModelsClips) {
    auto controller = scenes::makeUnitController(Poses());
    const auto codeDeath = Poses().find("Figure.Death");
    GameObject& figure = Figure(controller, "Models/Figures/AllyGuard");
    EXPECT_NE(figure.getComponentInChildren<engine::MeshRenderer>()->mesh(), scenes::unitBox());
    const auto death = Poses().find("Figure.Death");
    ASSERT_TRUE(death);
    EXPECT_NE(death, codeDeath);
    EXPECT_EQ(death->channels().front().curve, engine::PoseCurve::Keys);
    animator->setTrigger("Death");
    Simulate(1.2f);
    EXPECT_LT(Part(part::kBody).position().y, 0.3f);
    EXPECT_FALSE(LogMentions("model")) << testing::PrintToString(log.texts());
}

// Figures of different models share the meshes of their boxes of one shape,
// each in its own colour, so a crowd of both sides is drawn as instances.
TEST_F(FiguresTest, FiguresOfDifferentModelsShareTheirBoxesOfOneShape) {
    const auto leg = [&](const char* model) {
        GameObject& figure = scenes::buildFigure(world(), model, model, {1, 1, 1, 1});
        return figure.transform()
            .find("Body/LeftLeg/Look")
            ->gameObject()
            .getComponent<engine::MeshRenderer>();
    };
    const engine::MeshRenderer* enemy = leg("Models/Figures/EnemyTrooper");
    const engine::MeshRenderer* ally = leg("Models/Figures/AllyStriker");
    ASSERT_TRUE(enemy && ally);
    EXPECT_EQ(enemy->mesh(), ally->mesh());
    EXPECT_NE(enemy->material().color, ally->material().color);
}

// Without a usable model the figure of boxes stands in, says so, and has
// every part the poses and weapons look for.
TEST_F(FiguresTest, MissingOrUnfitModelsLeaveTheFigureOfBoxes) {
    const struct {
        const char* model;
        const char* logged;
    } cases[] = {
        {"Models/Figures/Nobody", "\"Models/Figures/Nobody\" is missing; the figure of boxes"},
        {"Models/Ships/Fighter",
         "\"Models/Ships/Fighter\" has no part \"Body\"; the figure of boxes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        GameObject& figure =
            scenes::buildFigure(world(), c.model, c.model, {0.2f, 0.8f, 0.2f, 1.0f});
        EXPECT_TRUE(LogMentions(c.logged)) << testing::PrintToString(log.texts());
        for (std::string_view path : {part::kBody, part::kHead, part::kLeftArm, part::kRightArm,
                                      part::kLeftLeg, part::kRightLeg, part::kWeaponSocket}) {
            EXPECT_NE(figure.transform().find(path), nullptr) << path;
        }
        EXPECT_EQ(figure.getComponentInChildren<engine::MeshRenderer>()->mesh(), scenes::unitBox());
        EXPECT_TRUE(figure.getComponent<Animator>());
    }
}

// The figure of boxes plays the clips of the description the models are
// written from: the arms hold the grip's pose, and a reload sends its events
// in order.
TEST_F(FiguresTest, TheFigureOfBoxesPlaysTheDescribedClipsWithTheirEvents) {
    Figure(scenes::makePlayerController(Poses(), "Rifle"), "Models/Figures/Nobody");
    Simulate(0.5f);
    const looks::Grip& rifle = looks::kGrips[1];
    ASSERT_EQ(rifle.name, "Rifle");
    EXPECT_NEAR(Part(part::kRightArm).localEulerAngles().x, 360.0f + rifle.rightArm.x, 1.0f);

    animator->crossFade("Reload", 0.05f, scenes::kPlayerReloadLayer, 0.0f);
    Simulate(2.0f);
    EXPECT_EQ(events->received,
              (std::vector<std::string>{"OnSetActiveMagazine", "OnAnimationEndedReload"}));
    EXPECT_FALSE(LogMentions("animat")) << testing::PrintToString(log.texts());
}

// The units' triggers move the figure between its states from wherever it
// is, and what each state shows differs: the legs swing while running,
// the body lies on the ground once dead.
TEST_F(FiguresTest, UnitTriggersReachTheirStates) {
    Figure(scenes::makeUnitController(Poses()));
    Step();
    EXPECT_EQ(animator->currentStateName(0), "Idle");

    animator->setTrigger("Run");
    Simulate(0.3f);
    EXPECT_EQ(animator->currentStateName(0), "Run");
    const float strideA = Part(part::kLeftLeg).localEulerAngles().x;
    Simulate(0.3f);
    const float strideB = Part(part::kLeftLeg).localEulerAngles().x;
    EXPECT_GT(std::abs(strideA - strideB), 10.0f);

    animator->setTrigger("Fight");
    Simulate(0.3f);
    EXPECT_EQ(animator->currentStateName(0), "Fight");
    animator->setTrigger("attack0");
    Simulate(0.1f);
    EXPECT_EQ(animator->currentStateName(1), "Strike");
    Simulate(0.6f);
    EXPECT_EQ(animator->currentStateName(1), "Empty");

    animator->setTrigger("Death");
    Simulate(1.2f);
    EXPECT_EQ(animator->currentStateName(0), "Death");
    EXPECT_LT(Part(part::kBody).position().y, 0.3f);
    // A unit taken again from the pool stands up at "Idle".
    animator->setTrigger("Idle");
    Simulate(0.5f);
    EXPECT_EQ(animator->currentStateName(0), "Idle");
    EXPECT_GT(Part(part::kBody).position().y, 0.9f);
    EXPECT_FALSE(LogMentions("animat")) << testing::PrintToString(log.texts());
}

// The walking floats pick the walk; a jump ("Aim") overrides it until the
// landing.
TEST_F(FiguresTest, PlayerWalkFollowsTheFloatsAndTheJump) {
    Figure(scenes::makePlayerController(Poses(), "Rifle"));
    const struct {
        float horizontal;
        float vertical;
        bool aim;
        const char* state;
    } cases[] = {
        {0.0f, 1.0f, false, "Forward"}, {0.0f, -0.5f, false, "Backward"},
        {1.0f, 0.0f, false, "Right"},   {-1.0f, 0.05f, false, "Left"},
        {0.05f, 0.0f, false, "Idle"},   {0.0f, 1.0f, true, "Jump"},
        {0.7f, 0.7f, false, "Forward"},
    };
    for (const auto& c : cases) {
        animator->setFloat("Horizontal", c.horizontal);
        animator->setFloat("Vertical", c.vertical);
        animator->setBool("Aim", c.aim);
        Simulate(0.4f);
        EXPECT_EQ(animator->currentStateName(0), c.state)
            << c.horizontal << ", " << c.vertical << (c.aim ? " jumping" : "");
    }
}

// The holster clip ends with OnAnimationEndedHolster, once; the character
// then gives the animator the next weapon's controller and clears
// "Holstered", and the arms hold the new weapon.
TEST_F(FiguresTest, HolsterClipEndsWithItsEventAndTheNextWeaponIsHeld) {
    auto rifle = scenes::makePlayerController(Poses(), "Rifle");
    auto pistol = scenes::makePlayerController(Poses(), "Pistol");
    Figure(rifle);
    Step();
    animator->setBool("Holstered", true);
    Simulate(0.4f);
    EXPECT_EQ(animator->currentStateName(2), "Holster");
    EXPECT_TRUE(events->received.empty());
    Simulate(0.4f);
    ASSERT_EQ(events->received, std::vector<std::string>{"OnAnimationEndedHolster"});
    // Held at the end while the change of weapon is under way.
    Simulate(1.0f);
    EXPECT_EQ(events->received.size(), 1u);

    animator->setController(pistol);
    animator->setBool("Holstered", false);
    Simulate(0.5f);
    EXPECT_EQ(animator->currentStateName(2), "Empty");
    const looks::Grip& pistolGrip = looks::kGrips.front();
    ASSERT_EQ(pistolGrip.name, "Pistol");
    EXPECT_NEAR(Part(part::kRightArm).localEulerAngles().x, 360.0f + pistolGrip.rightArm.x, 1.0f);
    EXPECT_EQ(events->received.size(), 1u);
}

// A reload faded to on layer 4 shows the new magazine, then ends, each
// once and in that order; a shot on layer 3 plays once and the layer
// goes back to showing nothing.
TEST_F(FiguresTest, ReloadSendsItsEventsInOrderAndFirePlaysOnce) {
    Figure(scenes::makePlayerController(Poses(), "PlacementGun"));
    Step();
    animator->crossFade("Reload", 0.05f, scenes::kPlayerReloadLayer, 0.0f);
    Simulate(0.5f);
    EXPECT_TRUE(events->received.empty());
    Simulate(0.6f);
    EXPECT_EQ(events->received, std::vector<std::string>{"OnSetActiveMagazine"});
    Simulate(1.0f);
    EXPECT_EQ(events->received,
              (std::vector<std::string>{"OnSetActiveMagazine", "OnAnimationEndedReload"}));
    EXPECT_EQ(animator->currentStateName(scenes::kPlayerReloadLayer), "Empty");

    animator->crossFade("Fire", 0.05f, scenes::kPlayerFireLayer, 0.0f);
    Simulate(0.1f);
    EXPECT_EQ(animator->currentStateName(scenes::kPlayerFireLayer), "Fire");
    Simulate(0.4f);
    EXPECT_EQ(animator->currentStateName(scenes::kPlayerFireLayer), "Empty");
    EXPECT_FALSE(LogMentions("animat")) << testing::PrintToString(log.texts());
}

}  // namespace
