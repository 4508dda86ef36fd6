/*
 * Plays the tutorial through GuideMgr and checks the step, tip panel, mask and hand after each
 * press. SetGuideMask opens a step on a control and leaves a hole over it; a press, by Tap() or
 * straight through GuideClick(), either leads to the next step, closes the current one or is
 * ignored. The current step and whether the tutorial is running sit in the shared GameState, which
 * ExpectStep compares with what is on screen. Whether the tutorial is still due is a stored flag,
 * read and written through DataMgr.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "game/core/DataMgr.h"
#include "game/core/GameNews.h"
#include "game/menus/GuideMgr.h"
#include "game/menus/GuideStep.h"
#include "game/player/Camera_Rotation.h"
#include "tests/game/menus/GuideTest.h"

namespace {

using game::GuideMgr;

// The controls' positions in the fixture's list.
enum Slot : size_t { SANDBOX, PAPER, ALLIES, SELECT, CLOSE, SHOOT, WEAPON };

class GuideMgrTest : public testing_support::GuideTest {
protected:
    // Takes the middle of two opposite corners, which gives a point to tap well inside the
    // control.
    engine::Vec2 Centre(Slot control) const {
        const auto corners = controls[control]->worldCorners();
        return engine::Vec2(corners[0] + corners[2]) * 0.5f;
    }

    bool MaskShown() const { return mask->gameObject().activeSelf(); }
    bool HandShown() const { return hand->gameObject().activeSelf(); }
    // The one tip panel shown, or -1.
    int TipShown() const {
        // Goes through all panels instead of stopping at the first, so that a second visible one
        // is reported too.
        int shown = -1;
        for (size_t i = 0; i < guide->guideTips.size(); ++i) {
            if (guide->guideTips[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "more than one tip panel shows";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }
    // The hand's pivot (its lower-left corner) on the control's lower-right corner.
    void ExpectHandAt(Slot control) const {
        const engine::Vec3 corner = Corner(*controls[control]);
        const engine::Vec3 at = hand->transform().position();
        EXPECT_NEAR(at.x, corner.x, 1e-3f);
        EXPECT_NEAR(at.y, corner.y, 1e-3f);
    }
    // A step's panel has the same index as the step. A step without a hole must hide both mask and
    // hand, which is how the welcome step looks.
    void ExpectStep(int step, std::optional<Slot> hole) {
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(State().tip_Index, step);
        EXPECT_TRUE(State().guiding);
        EXPECT_EQ(TipShown(), step);
        EXPECT_EQ(MaskShown(), hole.has_value());
        EXPECT_EQ(HandShown(), hole.has_value());
        if (hole) {
            ExpectHandAt(*hole);
        }
    }
};

TEST_F(GuideMgrTest, TheWholeTutorialIsPlayedThroughTheHoles) {
    using namespace game::GuideStep;
    // The first step is opened by hand; from here on most steps must follow from the presses
    // alone.
    guide->SetGuideMask(controls[SANDBOX], OpenSandbox);
    Step();
    ExpectStep(OpenSandbox, SANDBOX);
    // A touch beside the hole does nothing.
    Tap(Centre(PAPER));
    EXPECT_EQ(Clicks("Paper"), 0);
    ExpectStep(OpenSandbox, SANDBOX);

    Tap(Centre(SANDBOX));
    EXPECT_EQ(Clicks("Sandbox_Btn"), 1);
    ExpectStep(ReadWelcome, std::nullopt);
    // This step has no hole to tap through, so the panel is passed directly as the pressed object.
    guide->GuideClick(guide->guideTips[ReadWelcome].get());  // the tip panel's own button
    ExpectStep(OpenPaperPage, PAPER);

    struct Press {
        // The hand weapon's shot at a clear spot opens this step on the
        // pressed control first; none: the step is already open.
        std::optional<int> shotOpens;
        Slot pressed;
        int next;
        Slot hole;
    };
    // Each row starts from the step the previous row left, so the rows cannot be reordered. The
    // two placing steps end in a shot, and the row after each of them opens its own step through
    // shotOpens: ReopenSandbox after PlacePaper, TakeMainGun after PlaceAlly.
    const Press presses[] = {
        {std::nullopt, PAPER, ChoosePaper, SELECT},
        {std::nullopt, SELECT, ClosePickerForPaper, CLOSE},
        {std::nullopt, CLOSE, PlacePaper, SHOOT},
        {ReopenSandbox, SANDBOX, OpenAlliesPage, ALLIES},
        {std::nullopt, ALLIES, ChooseAlly, SELECT},
        {std::nullopt, SELECT, ClosePickerForAlly, CLOSE},
        {std::nullopt, CLOSE, PlaceAlly, SHOOT},
        {TakeMainGun, WEAPON, ShootMainGun, SHOOT},
    };
    for (const Press& press : presses) {
        if (press.shotOpens) {
            guide->SetGuideMask(controls[press.pressed], *press.shotOpens);
        }
        Tap(Centre(press.pressed));
        ExpectStep(press.next, press.hole);
    }
    EXPECT_EQ(Clicks("MainGun"), 1);
    // Once at OpenSandbox and once at ReopenSandbox.
    EXPECT_EQ(Clicks("Sandbox_Btn"), 2);
}

TEST_F(GuideMgrTest, EachPressLeadsOnOnlyAtItsStep) {
    struct Case {
        const char* name;
        int step;
        // The next step and the control under its hole; none: nothing follows.
        std::optional<int> next;
        std::optional<Slot> hole;
    };
    using namespace game::GuideStep;
    // Sandbox_Btn, SelectItem (2) and Close_Btn depend on the current step: the same button leads
    // to different steps or closes the tutorial's step. The Tips_1, Paper and Allies rows lead on
    // from a step other than the one they answer in the full run.
    const Case cases[] = {
        {"Sandbox_Btn", OpenSandbox, ReadWelcome, std::nullopt},
        {"Sandbox_Btn", ReopenSandbox, OpenAlliesPage, ALLIES},
        {"Sandbox_Btn", ChoosePaper, std::nullopt, std::nullopt},
        {"Tips_1", PlacePaper, OpenPaperPage, PAPER},
        {"Paper", OpenAlliesPage, ChoosePaper, SELECT},
        {"SelectItem (2)", ChoosePaper, ClosePickerForPaper, CLOSE},
        {"SelectItem (2)", ChooseAlly, ClosePickerForAlly, CLOSE},
        {"SelectItem (2)", PlacePaper, std::nullopt, std::nullopt},
        {"Close_Btn", ClosePickerForPaper, PlacePaper, SHOOT},
        {"Close_Btn", ClosePickerForAlly, PlaceAlly, SHOOT},
        {"Close_Btn", OpenPaperPage, std::nullopt, std::nullopt},
        {"Allies", ReadWelcome, ChooseAlly, SELECT},
        {"MainGun", TakeMainGun, ShootMainGun, SHOOT},
        {"Shoot_Btn", PlacePaper, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at step " + std::to_string(c.step));
        // The mask goes up over the same control in every round; only the step and the name of the
        // pressed object decide what follows.
        guide->SetGuideMask(controls[SANDBOX], c.step);
        // GuideClick goes by the object's name, so a bare object is enough to act as the button.
        engine::GameObject& pressed = world().createObject(c.name);
        guide->GuideClick(&pressed);
        if (c.next) {
            ExpectStep(*c.next, c.hole);
        } else {
            EXPECT_FALSE(State().guiding);
            EXPECT_FALSE(MaskShown());
            EXPECT_FALSE(HandShown());
            // A press that leads nowhere closes the step but keeps its number.
            EXPECT_EQ(State().tip_Index, c.step);
        }
        world().destroy(pressed);
    }

    // Once the step is closed, presses are not the tutorial's any more.
    engine::GameObject& paper = world().createObject("Paper");
    // The last row closed its step. While the tutorial runs, this name would lead to ChoosePaper,
    // so an unchanged step shows that presses are now ignored.
    guide->GuideClick(&paper);
    EXPECT_FALSE(State().guiding);
    EXPECT_EQ(State().tip_Index, PlacePaper);
}

// The welcome step has no mask to keep a finger off the other controls: a
// press on one of them must not close it, or its panel would stay up with an
// OK button that no longer answers.
TEST_F(GuideMgrTest, AStrayPressAtTheWelcomeStepLeavesItWaiting) {
    using namespace game::GuideStep;
    guide->SetGuideMask(controls[SANDBOX], OpenSandbox);
    engine::GameObject& sandbox = world().createObject("Sandbox_Btn");
    guide->GuideClick(&sandbox);
    ExpectStep(ReadWelcome, std::nullopt);
    // The sandbox button opened this very step, so a second press on it, as from a double tap, is
    // one of the strays.
    for (const char* stray : {"Sandbox_Btn", "Shoot_Btn"}) {
        SCOPED_TRACE(stray);
        engine::GameObject& pressed = world().createObject(stray);
        guide->GuideClick(&pressed);
        ExpectStep(ReadWelcome, std::nullopt);
    }
    // The panel's own button must still answer after the strays.
    engine::GameObject& ok = world().createObject("Tips_1");
    guide->GuideClick(&ok);
    ExpectStep(OpenPaperPage, PAPER);
}

TEST_F(GuideMgrTest, TheCameraIsTurnedBeforeEachPlacementAndTheMainGunsShot) {
    struct Case {
        int step;
        Slot pressed;
        float pitch;
        float heading;
    };
    using namespace game::GuideStep;
    // The two placements turn the camera by the same pitch but to opposite sides, 19 and -19
    // degrees; the main gun's shot looks straight ahead.
    const Case cases[] = {{ClosePickerForPaper, CLOSE, 7.5f, 19.0f},
                          {ClosePickerForAlly, CLOSE, 7.5f, -19.0f},
                          {TakeMainGun, WEAPON, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Starting at 90 degrees, which no case expects, shows that the heading is set outright
        // and not left from the round before.
        camera->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        guide->SetGuideMask(controls[c.pressed], c.step);
        Tap(Centre(c.pressed));
        // The turn is split over two transforms: the pitch is on the camera's root, the heading on
        // the camera itself.
        EXPECT_NEAR(camera->root->localEulerAngles().x, c.pitch, 1e-3f);
        const float heading = camera->transform().eulerAngles().y;
        // Angles may come back a full turn away: 341 for an expected -19 differs by 360, and
        // remainder() turns that into 0.
        EXPECT_NEAR(std::remainder(heading - c.heading, 360.0f), 0.0f, 1e-3f);
    }
}

// A tip rests above or below the middle, away from the hole and the hand; a
// control that still reaches it there pushes it on toward the screen's edge.
TEST_F(GuideMgrTest, EachTipKeepsClearOfItsHoleAndHandWhereverTheControlIs) {
    const float screen = engine().screenSize().y;
    // The resting distances are fractions of the screen's height, so they are scaled before being
    // compared with positions.
    const float above = guide->tipRest.above * screen;
    const float below = guide->tipRest.below * screen;
    const float middle = screen * 0.5f;
    // The tips are 100 high and span x 0 to 300; the hand is 50 by 50 at the
    // control's lower-right corner.
    struct Case {
        const char* where;
        engine::Vec2 lowerLeft;
        engine::Vec2 size;
        float tipCentre;
    };
    // In the third row the control ends at 820, where the tip would rest, so the tip moves up to
    // sit on that edge: 820 plus half its height is 870. In the fourth the control has the same
    // height but starts at x 1500, beyond the tip's 300, so the tip stays. In the last row only 80
    // units are free above the control, too few for a tip of 100, so it stops with its top at the
    // screen's edge and its centre 50 below.
    const Case cases[] = {
        {"low", {100.0f, 100.0f}, {150.0f, 80.0f}, middle + above},
        {"high", {100.0f, 900.0f}, {150.0f, 80.0f}, middle - below},
        {"across the middle, up to where the tip rests",
         {100.0f, 200.0f},
         {150.0f, 620.0f},
         820.0f + 50.0f},
        {"across the middle, up to the tip's height but off to the side",
         {1500.0f, 200.0f},
         {150.0f, 620.0f},
         middle + above},
        {"over nearly all of the screen's height",
         {100.0f, 0.0f},
         {150.0f, screen - 80.0f},
         screen - 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        controls[SHOOT]->setAnchoredPosition(c.lowerLeft);
        controls[SHOOT]->setSizeDelta(c.size);
        guide->SetGuideMask(controls[SHOOT], 5);
        const engine::UiRect tip =
            guide->guideTips[5]->getComponent<engine::RectTransform>()->worldRect();
        EXPECT_NEAR(tip.center().y, c.tipCentre, 1e-3f);
        EXPECT_NEAR(tip.center().x, 150.0f, 1e-3f) << "the tip moves up or down only";
    }
}

TEST_F(GuideMgrTest, ANegativeTipHidesEveryPanelAndKeepsTheStep) {
    guide->SetGuideTip(4);
    EXPECT_EQ(TipShown(), 4);
    // A negative index only hides; it must not become the current step, or the place in the
    // tutorial would be lost.
    guide->SetGuideTip(-1);
    EXPECT_EQ(TipShown(), -1);
    EXPECT_EQ(State().tip_Index, 4);
    // A step without a panel hides them all.
    guide->SetGuideTip(13);
    EXPECT_EQ(TipShown(), -1);
    EXPECT_EQ(State().tip_Index, 13);
}

TEST_F(GuideMgrTest, CompletingTheTutorialClearsTheStoredFlagForGood) {
    world().createObject("DataMgr").addComponent<game::DataMgr>();
    // With nothing stored the tutorial counts as due, so the flag found cleared later was cleared
    // by CompleteGuide().
    ASSERT_TRUE(game::DataMgr::Guide(world().services()));
    guide->SetGuideMask(controls[SHOOT], game::GuideStep::ShootMainGun);
    guide->CompleteGuide();
    EXPECT_FALSE(State().guiding);
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(TipShown(), -1);
    EXPECT_EQ(State().tip_Index, game::GuideStep::ShootMainGun);
    // The main gun fired again after the end changes nothing.
    guide->CompleteGuide();
    EXPECT_EQ(State().tip_Index, game::GuideStep::ShootMainGun);
    EXPECT_EQ(TipShown(), -1);

    // The store outlasts the restart while the objects do not, so a flag that is still off here
    // was really written and not just held in memory.
    RestartEngine();
    world().createObject("DataMgr").addComponent<game::DataMgr>();
    EXPECT_FALSE(game::DataMgr::Guide(world().services()));
}

TEST_F(GuideMgrTest, ThePlayScreenStartsTheTutorialAtTheSandboxButtonWhileItIsDue) {
    world().createObject("DataMgr").addComponent<game::DataMgr>();
    game::GameNews& news = game::GameNews::of(world().services());
    // The same name with a value sets the flag. The news must then leave the screen untouched.
    game::DataMgr::Guide(world().services(), false);
    // The news is raised directly, so this test needs no play screen.
    news.playScreenShown.raise();
    EXPECT_FALSE(State().guiding);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(TipShown(), -1);

    game::DataMgr::Guide(world().services(), true);
    State().tip_Index = game::GuideStep::PlaceAlly;  // left from an earlier visit
    news.playScreenShown.raise();
    // A new visit starts from the first step, whatever step the state still held.
    ExpectStep(game::GuideStep::OpenSandbox, SANDBOX);
}

TEST_F(GuideMgrTest, AGuideWithoutItsReferencesLogsEachOnceAndKeepsCounting) {
    auto& bare = world().createObject("BareGuide").addComponent<GuideMgr>();
    // The second round runs into the same unset fields again, which is what makes the single log
    // line per field below worth checking.
    for (int round = 0; round < 2; ++round) {
        bare.SetGuideMask(nullptr, 2);
        engine::GameObject& tip = world().createObject("Tips_1");
        // Leads on to the step whose hole belongs over the paper button, a reference this guide
        // does not have; the step is still counted.
        bare.GuideClick(&tip);
        world().destroy(tip);
        bare.CompleteGuide();
        Step();
    }
    EXPECT_EQ(State().tip_Index, 2);
    EXPECT_FALSE(State().guiding);
    for (const char* field : {"mask", "hand", "guideRects.paper_Btn", "rotation"}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(
            log.count(std::string("GuideMgr on \"BareGuide\": the field ") + field + " is not set"),
            1u);
    }
    EXPECT_FALSE(game::DataMgr::Guide(world().services())) << "marked done in the store";
}

}  // namespace
