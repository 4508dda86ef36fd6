#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameState.h"
#include "game/hud/ControlPlacement.h"
#include "game/menus/GuideStep.h"
#include "tests/scenes/game/TutorialPlay.h"

// The layout mode of the play scene, reached from its settings: controls
// dragged and sized by touch, kept on the screen and off one another, saved
// across a restart and checked when read back.

namespace {

using engine::UiRect;
using engine::Vec2;

constexpr std::string_view kLayer = "GameCanvas/LayoutMode";
constexpr std::string_view kSettings = "GameCanvas/SettingPopup/Window/Buttons";

class ControlLayoutTest : public testing_support::TutorialPlay {
protected:
    void EnterLayoutMode() {
        Click(Control("Setting"));
        Click(std::string(kSettings) + "/SettingLayout");
        ASSERT_TRUE(Shows(kLayer));
    }
    void LeaveLayoutMode() {
        Click(std::string(kLayer) + "/LayoutDone");
        ASSERT_FALSE(Shows(kLayer));
    }
    // A finger put down on the control, dragged by `pixels` and lifted.
    void DragControl(std::string_view name, Vec2 pixels) {
        Press(Control(name));
        DragBy(pixels);
        Release();
    }
    void ExpectNear(const UiRect& actual, const UiRect& expected) {
        EXPECT_NEAR(actual.min.x, expected.min.x, 1.0f);
        EXPECT_NEAR(actual.min.y, expected.min.y, 1.0f);
        EXPECT_NEAR(actual.size.x, expected.size.x, 1.0f);
        EXPECT_NEAR(actual.size.y, expected.size.y, 1.0f);
    }
    void Restart(Vec2 screen = {1920.0f, 1080.0f}, bool tutorialDone = true) {
        RestartEngine();
        engine().setScreenSize(screen);
        OpenPlayScene(tutorialDone);
    }
};

// The lines of `log` that hold `text`.
size_t Saying(const engine::LogCapture& log, std::string_view text) {
    size_t lines = 0;
    for (const std::string& line : log.texts()) {
        lines += line.find(text) != std::string::npos ? 1 : 0;
    }
    return lines;
}

UiRect Moved(UiRect rect, Vec2 by) {
    return {rect.min + by, rect.size};
}

UiRect Scaled(UiRect rect, float scale) {
    const Vec2 size = rect.size * scale;
    return {rect.center() - size * 0.5f, size};
}

TEST_F(ControlLayoutTest, AMovedAndSizedControlIsWhereItWasLeftAfterARestartAndStillAnswers) {
    OpenPlayScene();
    const UiRect gun = ScreenRect(Control("PlacementGun"));
    const UiRect fire = ScreenRect(kFire);
    EnterLayoutMode();
    DragControl("PlacementGun", {-300.0f, -200.0f});
    Click(std::string(kLayer) + "/SizeButtons/Larger");
    Click(std::string(kLayer) + "/SizeButtons/Larger");
    // Up past the placement button, then left over where it was.
    DragControl("CharacterLook/Shoot_Btn", {0.0f, 100.0f});
    DragControl("CharacterLook/Shoot_Btn", {-150.0f, 0.0f});
    Click(std::string(kLayer) + "/SizeButtons/Smaller");
    LeaveLayoutMode();
    // The look pad puts its buttons back at their resting points each frame.
    Step(30);
    const UiRect movedGun = Scaled(Moved(gun, {-300.0f, -200.0f}), 1.2f);
    const UiRect movedFire = Scaled(Moved(fire, {-150.0f, 100.0f}), 0.9f);
    ExpectNear(ScreenRect(Control("PlacementGun")), movedGun);
    ExpectNear(ScreenRect(kFire), movedFire);

    Restart();
    ExpectNear(ScreenRect(Control("PlacementGun")), movedGun);
    ExpectNear(ScreenRect(kFire), movedFire);
    // The placement button shows only with the placement gun in hand.
    Click(Control("MainGun"));
    EXPECT_FALSE(Shows(Control("CharacterLook/Gravy_Btn")));
    Click(Control("PlacementGun"));
    EXPECT_TRUE(Shows(Control("CharacterLook/Gravy_Btn")));
    EXPECT_EQ(Saying(log, "stored place"), 0u);
}

TEST_F(ControlLayoutTest, APinchSizesTheChosenControlWithinItsBounds) {
    OpenPlayScene();
    EnterLayoutMode();
    // The board button shows in layout mode though no vehicle is near.
    ASSERT_TRUE(Shows(Control("Enter")));
    const UiRect enter = ScreenRect(Control("Enter"));
    const Vec2 middle = ScreenRect(kLayer).center();
    Press(Control("Enter"), 0);
    Press(kLayer, 1);
    // Half as far again from the other finger.
    DragBy((middle - enter.center()) * 0.5f, 10, 1);
    Release(1);
    Release(0);
    ExpectNear(ScreenRect(Control("Enter")), Scaled(enter, 1.5f));

    // Spread far apart: no larger than the largest size.
    Press(Control("Enter"), 0);
    Press(kLayer, 1);
    DragBy({-700.0f, -500.0f}, 20, 1);
    Release(1);
    Release(0);
    ExpectNear(ScreenRect(Control("Enter")), Scaled(enter, 1.6f));
    for (int tap = 0; tap < 15; ++tap) {
        Click(std::string(kLayer) + "/SizeButtons/Smaller");
    }
    ExpectNear(ScreenRect(Control("Enter")), Scaled(enter, 0.6f));
    LeaveLayoutMode();
    // Hidden again as the game had it.
    EXPECT_FALSE(Shows(Control("Enter")));
}

TEST_F(ControlLayoutTest, ADragStopsAtTheScreensEdgeAndAtAnotherControl) {
    OpenPlayScene();
    const UiRect screen = ScreenRect(kLayer);
    const UiRect redo = ScreenRect(Control("Redo"));
    EnterLayoutMode();

    DragControl("Undo", {400.0f, 0.0f});
    EXPECT_NEAR(ScreenRect(Control("Undo")).max().x, redo.min.x, 1.0f);
    ExpectNear(ScreenRect(Control("Redo")), redo);

    DragControl("Setting", {-600.0f, 600.0f});
    const UiRect setting = ScreenRect(Control("Setting"));
    EXPECT_NEAR(setting.min.x, screen.min.x, 1.0f);
    EXPECT_NEAR(setting.max().y, screen.max().y, 1.0f);

    // Growing stops at a neighbour too: Redo, 30 pixels from Undo's right.
    Click(Control("Redo"));
    for (int tap = 0; tap < 6; ++tap) {
        Click(std::string(kLayer) + "/SizeButtons/Larger");
    }
    EXPECT_LE(ScreenRect(Control("Redo")).min.x, ScreenRect(Control("Undo")).max().x + 1.0f);
    EXPECT_LT(ScreenRect(Control("Redo")).size.x, redo.size.x * 1.6f - 1.0f);
}

TEST_F(ControlLayoutTest, ResetPutsEveryControlBackAndForgetsThePlaces) {
    OpenPlayScene();
    const UiRect gun = ScreenRect(Control("MainGun"));
    EnterLayoutMode();
    DragControl("MainGun", {-200.0f, -300.0f});
    Click(std::string(kLayer) + "/LayoutShip");
    EXPECT_TRUE(Shows("GameCanvas/ShipControls"));
    EXPECT_FALSE(Shows(kControls));
    const UiRect exit = ScreenRect("GameCanvas/ShipControls/ShipExit");
    Press("GameCanvas/ShipControls/ShipExit");
    DragBy({-300.0f, -100.0f});
    Release();
    EXPECT_NE(ScreenRect("GameCanvas/ShipControls/ShipExit"), exit);
    Click(std::string(kLayer) + "/LayoutReset");
    ExpectNear(ScreenRect("GameCanvas/ShipControls/ShipExit"), exit);
    LeaveLayoutMode();
    EXPECT_TRUE(Shows(kControls));
    EXPECT_FALSE(Shows("GameCanvas/ShipControls"));
    ExpectNear(ScreenRect(Control("MainGun")), gun);

    Restart();
    ExpectNear(ScreenRect(Control("MainGun")), gun);
    EXPECT_FALSE(engine().store().hasKey("Layout/MainGun"));
}

// A stored place that cannot be used leaves its control in the default
// place, says so once, and the other controls keep theirs.
TEST_F(ControlLayoutTest, AStoredPlaceThatCannotBeUsedFallsBackToTheDefault) {
    OpenPlayScene();
    const UiRect energy = ScreenRect(Control("Energy"));
    const UiRect erase = ScreenRect(Control("Erase"));
    EnterLayoutMode();
    DragControl("Erase", {200.0f, 0.0f});
    LeaveLayoutMode();

    struct Case {
        const char* stored;
        const char* said;
    };
    for (const Case& each :
         {Case{"left of the screen", "cannot be read"}, Case{"0 0 9", "cannot be read"},
          Case{"0 0", "cannot be read"}, Case{"5000 0 1", "off the screen"}}) {
        SCOPED_TRACE(each.stored);
        engine().store().setString("Layout/Energy", each.stored);
        Restart();
        ExpectNear(ScreenRect(Control("Energy")), energy);
        ExpectNear(ScreenRect(Control("Erase")), Moved(erase, {200.0f, 0.0f}));
        EXPECT_EQ(Saying(log, each.said), 1u);
        log.clear();
    }
}

TEST_F(ControlLayoutTest, APlaceOffANarrowerWindowFallsBackToTheDefault) {
    OpenPlayScene();
    EnterLayoutMode();
    // The board button to the right edge of a wide window.
    DragControl("Enter", {1920.0f, 0.0f});
    const UiRect wide = ScreenRect(Control("Enter"));
    EXPECT_NEAR(wide.max().x, ScreenRect(kLayer).max().x, 1.0f);
    LeaveLayoutMode();

    Restart({1280.0f, 1080.0f});
    const UiRect screen = ScreenRect(kLayer);
    const UiRect enter = ScreenRect(Control("Enter"));
    EXPECT_GE(enter.min.x, screen.min.x);
    EXPECT_LE(enter.max().x, screen.max().x - 50.0f);
    EXPECT_EQ(Saying(log, "off the screen"), 1u);
    EXPECT_FALSE(engine().store().getString("Layout/Enter").empty());
}

// The move stick taken over to the right: the look pad takes the left, its
// buttons stay where they were, and a finger on it still turns the view.
TEST_F(ControlLayoutTest, TheLookPadTakesTheSideTheMoveStickLeaves) {
    OpenPlayScene();
    const UiRect fire = ScreenRect(kFire);
    EnterLayoutMode();
    DragControl("MoveJoystick", {1400.0f, 0.0f});
    LeaveLayoutMode();
    const float middle = ScreenRect(kLayer).center().x;
    ASSERT_GT(ScreenRect(Control("MoveJoystick")).center().x, middle);

    Restart();
    EXPECT_LE(ScreenRect(kLookPad).max().x, middle + 1.0f);
    ExpectNear(ScreenRect(kFire), fire);
    const engine::Vec3 ahead = PlayerForward();
    Turn(300.0f);
    EXPECT_LT(glm::dot(ahead, PlayerForward()), 0.9f);
}

// A new player who lays out the controls before the tutorial: its first
// step points at the sandbox button where it now is, and its tip keeps clear.
TEST_F(ControlLayoutTest, TheTutorialPointsAtAMovedControlAndItsTipKeepsClear) {
    OpenPlayScene();
    EnterLayoutMode();
    DragControl("Sandbox_Btn", {0.0f, -700.0f});
    LeaveLayoutMode();
    const UiRect sandbox = ScreenRect(Control("Sandbox_Btn"));
    engine().store().deleteKey("Guide");

    Restart({1920.0f, 1080.0f}, /*tutorialDone=*/false);
    Simulate(0.5f);
    ASSERT_EQ(State().tip_Index, game::GuideStep::OpenSandbox);
    ExpectNear(ScreenRect(Control("Sandbox_Btn")), sandbox);
    const auto hole = Hole();
    ASSERT_TRUE(hole);
    EXPECT_TRUE(hole->contains(sandbox.center()));
    const UiRect tip = ScreenRect(Tip(State().tip_Index));
    EXPECT_FALSE(game::Overlap(tip, sandbox));
    PlayStep();
    EXPECT_TRUE(Shows(kPicker));
}

}  // namespace
