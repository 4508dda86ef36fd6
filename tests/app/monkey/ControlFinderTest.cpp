/*
 * Checks which controls the finder lists and the point it gives for touching each. The tests lay
 * out boxes on canvases, and Find() then steps the engine once and asks a fresh finder, so a
 * change made between two calls is seen by the second. Results are compared by path, in tree
 * order; the first test also checks rectangles, reachable points and kinds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/monkey/ControlFinder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "tests/app/monkey/SmallInterface.h"
#include "tests/support/EngineTest.h"

namespace {

using app::ScreenControl;
using engine::Vec2;
using testing_support::Box;
using testing_support::CountingButton;

class ControlFinderTest : public testing_support::EngineTest {
protected:
    ControlFinderTest() : canvas(testing_support::ScreenCanvas(world(), "Canvas")) {}

    engine::Button& Button(const std::string& name, Vec2 lowerLeft, Vec2 size = {200.0f, 100.0f}) {
        return CountingButton(world(), name, canvas, lowerLeft, size, clicks);
    }

    std::vector<ScreenControl> Find() {
        // The layout follows the screen in the frame.
        Step();
        return app::ControlFinder(world(), engine().ui(), engine().screenSize()).find();
    }

    static std::vector<std::string> Paths(const std::vector<ScreenControl>& controls) {
        std::vector<std::string> paths;
        for (const ScreenControl& control : controls) {
            paths.push_back(control.path);
        }
        return paths;
    }

    engine::RectTransform& canvas;
    int clicks = 0;
};

TEST_F(ControlFinderTest, FindsWhatAFingerCanReachInTreeOrder) {
    Button("Shown", {100.0f, 100.0f});
    // An inactive object and a button that is not interactable are both missing from the expected
    // list.
    Button("Hidden", {400.0f, 100.0f}).gameObject().setActive(false);
    Button("Dimmed", {700.0f, 100.0f}).setInteractable(false);
    Button("Covered", {1000.0f, 100.0f});
    // Reaches 10 units past the button on each side, 990 to 1210 across against 1000 to 1200, so
    // no point of it is free.
    Box(world(), "Cover", canvas, {990.0f, 90.0f}, {220.0f, 120.0f});
    // Its middle is covered, its right-hand side is not.
    Button("HalfCovered", {100.0f, 400.0f});
    // Covers 100 to 220 across of a button that spans 100 to 300, which leaves 220 to 300 free.
    Box(world(), "LeftCover", canvas, {100.0f, 400.0f}, {120.0f, 100.0f});
    // Spans -400 to -200 across, wholly left of the screen, so it is not listed.
    Button("OffScreen", {-400.0f, 400.0f});
    // Spans 1820 to 2020 on a screen 1920 wide, so 100 of its 200 units remain in the rectangle
    // found.
    Button("AtTheEdge", {1820.0f, 400.0f});
    // A label over a button takes the touch for the button.
    engine::Button& labelled = Button("Labelled", {100.0f, 700.0f});
    Box(world(), "Label", *labelled.getComponent<engine::RectTransform>(), {20.0f, 20.0f},
        {160.0f, 60.0f});
    Box(world(), "Slider", canvas, {400.0f, 700.0f}, {300.0f, 40.0f})
        .gameObject()
        .addComponent<engine::Slider>();
    engine::RectTransform& stick =
        Box(world(), "Stick", canvas, {800.0f, 700.0f}, {200.0f, 200.0f});
    stick.gameObject().addComponent<engine::Joystick>();
    // Buttons the stick reads itself, as the look pad does its fire button.
    Box(world(), "Fire", stick, {150.0f, 0.0f}, {50.0f, 50.0f});
    // Inactive, so only Fire is expected below the stick.
    Box(world(), "Gone", stick, {0.0f, 0.0f}, {50.0f, 50.0f}).gameObject().setActive(false);

    const std::vector<ScreenControl> found = Find();
    EXPECT_EQ(Paths(found),
              (std::vector<std::string>{"Canvas/Shown", "Canvas/HalfCovered", "Canvas/AtTheEdge",
                                        "Canvas/Labelled", "Canvas/Slider", "Canvas/Stick",
                                        "Canvas/Stick/Fire"}));
    // Stops the test on a wrong count, since the checks below index up to found[6].
    ASSERT_EQ(found.size(), 7u);
    // Every point found reaches its own control, on the screen.
    for (const ScreenControl& control : found) {
        SCOPED_TRACE(control.path);
        EXPECT_TRUE(control.rect.contains(control.reachablePoint));
        EXPECT_GE(control.reachablePoint.x, 0.0f);
        EXPECT_LE(control.reachablePoint.x, 1920.0f);
        EXPECT_EQ(control.canvas.get(), &canvas.gameObject());
    }
    EXPECT_GT(found[1].reachablePoint.x, 220.0f) << "the half-covered button's free side";
    EXPECT_EQ(found[2].rect.size.x, 100.0f) << "cut at the screen's edge";
    EXPECT_EQ(found[0].kind, ScreenControl::Kind::Press);
    EXPECT_EQ(found[4].kind, ScreenControl::Kind::Slide);
    EXPECT_EQ(found[5].kind, ScreenControl::Kind::Stick);
    EXPECT_EQ(found[6].kind, ScreenControl::Kind::Press);
}

TEST_F(ControlFinderTest, ACanvasOnTopHidesWhatItCoversAndADisabledOneShowsNothing) {
    Button("Below", {100.0f, 100.0f});
    engine::RectTransform& popup = testing_support::ScreenCanvas(world(), "Popup", 5);
    Box(world(), "Backdrop", popup, {0.0f, 0.0f}, {1920.0f, 1080.0f});
    CountingButton(world(), "Ok", popup, {800.0f, 500.0f}, {200.0f, 100.0f}, clicks);
    // The backdrop blocks the touches meant for Below but is no control itself, so only the button
    // on it is listed.
    EXPECT_EQ(Paths(Find()), (std::vector<std::string>{"Popup/Ok"}));

    popup.gameObject().getComponent<engine::Canvas>()->setEnabled(false);
    // A disabled canvas neither offers its button nor blocks, so Below is back although the
    // popup's objects were not made inactive.
    EXPECT_EQ(Paths(Find()), (std::vector<std::string>{"Canvas/Below"}));
}

}  // namespace
