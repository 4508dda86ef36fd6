/*
 * Drives buttons, sliders and switches through simulated pointer presses and direct setter calls,
 * then compares what their listeners heard with the state they hold. Each test builds its control
 * on the fixture's canvas, where canvas units are screen pixels, so press positions follow from
 * the panel's corner and size. Listeners append to local lists or counters that are mostly not
 * reset between steps, so an expectation usually covers everything since the listener was added.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Button;
using engine::RectTransform;
using engine::Slider;
using engine::Toggle;
using engine::Vec2;
using Events = std::vector<std::string>;

class ControlsTest : public testing_support::UiTest {
protected:
    // Each half runs its own frame, so the control sees the press and the release in separate
    // frames.
    void Click(Vec2 position) {
        Down(position);
        Up(position);
    }
};

TEST_F(ControlsTest, ClearingAClicksHandlersKeepsTheSetUps) {
    Button& button =
        ImagePanel("Button", {100.0f, 100.0f}, {200.0f, 80.0f}).gameObject().addComponent<Button>();
    Events calls;
    button.onClick.add({{}, "first", [&] { calls.push_back("first"); }});
    button.onClick.addSetup([&] { calls.push_back("set-up"); });
    button.onClick.add([&] { calls.push_back("second"); });

    Click({150.0f, 120.0f});
    // The set-up runs ahead of "first" although it was added after it.
    EXPECT_EQ(calls, (Events{"set-up", "first", "second"}));

    // The callable is left empty, so the handler is found by its name and not by its function.
    button.onClick.remove({{}, "first", {}});
    Click({150.0f, 120.0f});
    button.onClick.clear();
    Click({150.0f, 120.0f});
    EXPECT_EQ(calls, (Events{"set-up", "first", "second", "set-up", "second", "set-up"}));
    EXPECT_EQ(button.onClick.setupCount(), 1u);
    // With both handlers gone the size is still 1, because it counts the set-up too.
    EXPECT_EQ(button.onClick.size(), 1u);
}

TEST_F(ControlsTest, AButtonClicksOnlyWhenInteractableAndReleasedOverIt) {
    Button& button =
        ImagePanel("Button", {100.0f, 100.0f}, {200.0f, 80.0f}).gameObject().addComponent<Button>();
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    // A listener that removes itself while it runs does not disturb the
    // others of that click.
    button.onClick.add({{}, "once", [&] {
                            button.onClick.remove({{}, "once", {}});
                            ++clicks;
                        }});

    Down({150.0f, 120.0f});
    Move({900.0f, 900.0f});
    Up({900.0f, 900.0f});
    EXPECT_EQ(clicks, 0) << "dragged off and released elsewhere";

    Click({150.0f, 120.0f});
    EXPECT_EQ(clicks, 2);
    // Either flag alone must block the click: first the button is enabled but not interactable,
    // then interactable but not enabled.
    button.setInteractable(false);
    Click({150.0f, 120.0f});
    button.setEnabled(false);
    button.setInteractable(true);
    Click({150.0f, 120.0f});
    EXPECT_EQ(clicks, 2);
    button.setEnabled(true);
    Click({150.0f, 120.0f});
    // Only one more than before, as the "once" listener removed itself during the first counted
    // click.
    EXPECT_EQ(clicks, 3);
}

TEST_F(ControlsTest, SliderKeepsItsRangeAndReportsChanges) {
    Slider& slider =
        Panel("Slider", {0.0f, 0.0f}, {100.0f, 20.0f}).gameObject().addComponent<Slider>();
    std::vector<float> reported;
    slider.onValueChanged.add([&](float value) { reported.push_back(value); });
    slider.setMaxValue(100.0f);
    slider.setValue(47.5f);
    slider.setValue(47.5f);
    slider.setValue(250.0f);
    slider.setValue(-3.0f);
    slider.setValueWithoutNotify(30.0f);
    // The repeated 47.5 is not reported, 250 is clamped to 100 and -3 to 0, and the silent 30
    // leaves no entry.
    EXPECT_EQ(reported, (std::vector<float>{47.5f, 100.0f, 0.0f}));
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.3f);

    reported.clear();
    // Lowering the maximum pulls the value from 30 down to 10 and reports it; 10 is already whole,
    // so the next line adds nothing. 7.9 then rounds to 8 instead of being cut to 7.
    slider.setMaxValue(10.0f);
    slider.setWholeNumbers(true);
    slider.setValue(7.9f);
    EXPECT_EQ(reported, (std::vector<float>{10.0f, 8.0f}));
    EXPECT_FLOAT_EQ(slider.value(), 8.0f);
}

TEST_F(ControlsTest, DraggingTheSliderMovesItsValueFillAndHandle) {
    // A slide area 400 wide at x 100..500, with a fill and a handle.
    RectTransform& root = Panel("Slider", {100.0f, 100.0f}, {400.0f, 40.0f});
    root.gameObject().addComponent<engine::Image>();
    Slider& slider = root.gameObject().addComponent<Slider>();
    RectTransform& fill = Panel("Fill", {0.0f, 0.0f}, {0.0f, 0.0f}, &root);
    fill.setAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    RectTransform& area = Panel("Handle Slide Area", {0.0f, 0.0f}, {0.0f, 0.0f}, &root);
    area.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    RectTransform& handle = RectTransform::create(world(), "Handle", &area);
    handle.setSizeDelta({20.0f, 40.0f});
    slider.setFillRect(&fill);
    slider.setHandleRect(&handle);
    slider.setMaxValue(10.0f);
    std::vector<float> reported;
    slider.onValueChanged.add([&](float value) { reported.push_back(value); });

    // A quarter along the area: (200 - 100) / 400 of the range 0 to 10 is 2.5. The move to x 400
    // gives 7.5, though its y is already above the slider.
    Down({200.0f, 120.0f});
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    Move({400.0f, 300.0f});
    // Dragged past the end, even off the slider: the maximum.
    Move({900.0f, 300.0f});
    Up({900.0f, 300.0f});
    EXPECT_EQ(reported, (std::vector<float>{2.5f, 7.5f, 10.0f}));

    slider.setValue(5.0f);
    const auto fillCorners = fill.worldCorners();
    // Half of the range puts the fill's right edge at 100 + 0.5 * 400 = 300, and the handle's
    // centre, the mean of two opposite corners, at the same x.
    EXPECT_NEAR(fillCorners[2].x, 300.0f, 1e-3f);
    const auto handleCorners = handle.worldCorners();
    EXPECT_NEAR((handleCorners[0].x + handleCorners[2].x) * 0.5f, 300.0f, 1e-3f);

    slider.setInteractable(false);
    // Were the slider interactable, this press would set 1.25.
    Down({150.0f, 120.0f});
    Up({150.0f, 120.0f});
    EXPECT_FLOAT_EQ(slider.value(), 5.0f);
}

TEST_F(ControlsTest, ASwitchFlipsOnClickAndShowsItsMark) {
    RectTransform& root = Panel("Switch", {100.0f, 100.0f}, {80.0f, 80.0f});
    root.gameObject().addComponent<engine::Image>();
    Toggle& toggle = root.gameObject().addComponent<Toggle>();
    // A second Image on the same object: the toggle switches this one off and on, while the first
    // stays enabled to take the next click.
    engine::Image& mark = root.gameObject().addComponent<engine::Image>();
    toggle.setGraphic(&mark);
    std::vector<bool> reported;
    toggle.onValueChanged.add([&](bool on) { reported.push_back(on); });

    EXPECT_TRUE(toggle.isOn());
    Click({120.0f, 120.0f});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(mark.enabled());
    Click({120.0f, 120.0f});
    toggle.setIsOn(true);
    toggle.setIsOnWithoutNotify(false);
    // The second click reports true; setting the same state again reports nothing, and the silent
    // change still hides the mark.
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
    EXPECT_FALSE(mark.enabled());

    toggle.setInteractable(false);
    Click({120.0f, 120.0f});
    EXPECT_FALSE(toggle.isOn());
}

}  // namespace
