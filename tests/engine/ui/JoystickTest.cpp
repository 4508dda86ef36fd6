/*
 * Drives a joystick with fed touches and reads back its two axes and the place of its handle. The
 * fixture puts the stick on a panel with the handle as its child; the tests press, move and
 * release through the UiTest helpers, one frame for each event. An axis is the finger's offset
 * from the centre divided by half the panel's width, 100 pixels, so expected values follow from
 * the finger's position.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Joystick;
using engine::RectTransform;
using engine::Vec2;

// A stick of 200 × 200 whose centre is at (300, 300), with a handle.
class JoystickTest : public testing_support::UiTest {
protected:
    JoystickTest() {
        background.gameObject().addComponent<engine::Image>();
        handle.setSizeDelta({60.0f, 60.0f});
        stick.setHandle(&handle);
    }

    // Corners 0 and 2 are opposite each other, so their midpoint is the centre.
    Vec2 HandleCentre() {
        const auto corners = handle.worldCorners();
        return Vec2((corners[0] + corners[2]) * 0.5f);
    }

    RectTransform& background = Panel("Joystick", {200.0f, 200.0f}, {200.0f, 200.0f});
    Joystick& stick = background.gameObject().addComponent<Joystick>();
    RectTransform& handle = RectTransform::create(world(), "Handle", &background);
};

struct StickCase : testing_support::NamedCase {
    Vec2 finger;
    Vec2 expected;
};

class JoystickValuesTest : public JoystickTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(JoystickValuesTest, ValuesFromTheFingersOffset) {
    const StickCase& c = GetParam();
    Down({300.0f, 300.0f});
    Move(c.finger);
    EXPECT_NEAR(stick.horizontal(), c.expected.x, 1e-4f);
    EXPECT_NEAR(stick.vertical(), c.expected.y, 1e-4f);
}

// The offset is cut to length 1 as a whole, not axis by axis: (600, 600) is (3, 3) out and becomes
// (0.7071, 0.7071). (308, 305) is about 0.094 out, which still counts as rest. Past the dead zone
// the value is not rescaled, so 12 pixels give 0.12.
INSTANTIATE_TEST_SUITE_P(
    Fingers, JoystickValuesTest,
    ::testing::Values(
        StickCase{{"Centre"}, {300.0f, 300.0f}, {0.0f, 0.0f}},
        StickCase{{"InsideTheDeadZone"}, {308.0f, 305.0f}, {0.0f, 0.0f}},
        StickCase{{"JustPastTheDeadZone"}, {312.0f, 300.0f}, {0.12f, 0.0f}},
        StickCase{{"HalfRight"}, {350.0f, 300.0f}, {0.5f, 0.0f}},
        StickCase{{"FullDown"}, {300.0f, 200.0f}, {0.0f, -1.0f}},
        StickCase{{"FarOffIsClampedToOne"}, {900.0f, 300.0f}, {1.0f, 0.0f}},
        StickCase{{"DiagonalKeepsItsDirection"}, {600.0f, 600.0f}, {0.70710678f, 0.70710678f}}),
    testing_support::CaseName());

TEST_F(JoystickTest, TheHandleFollowsWithinRangeAndReleaseRests) {
    EXPECT_EQ(stick.direction(), Vec2(0.0f));
    Down({340.0f, 300.0f});
    EXPECT_NEAR(stick.horizontal(), 0.4f, 1e-4f);
    EXPECT_NEAR(HandleCentre().x, 340.0f, 1e-3f);
    Move({300.0f, 900.0f});
    EXPECT_NEAR(HandleCentre().y, 400.0f, 1e-3f) << "kept to the stick's range";

    // Half of the 100 pixels lets the handle rise by 50, to y = 350.
    stick.setHandleRange(0.5f);
    Move({300.0f, 900.0f});
    EXPECT_NEAR(HandleCentre().y, 350.0f, 1e-3f);

    Up({300.0f, 900.0f});
    EXPECT_EQ(stick.direction(), Vec2(0.0f));
    EXPECT_NEAR(HandleCentre().x, 300.0f, 1e-3f);
    EXPECT_NEAR(HandleCentre().y, 300.0f, 1e-3f);
}

TEST_F(JoystickTest, ASecondFingerDoesNotTakeTheStick) {
    Down({350.0f, 300.0f}, 1);
    Down({250.0f, 300.0f}, 2);
    // If finger 2 had taken the stick, this would read -1.
    Move({200.0f, 300.0f}, 2);
    EXPECT_NEAR(stick.horizontal(), 0.5f, 1e-4f);
    Up({200.0f, 300.0f}, 2);
    EXPECT_NEAR(stick.horizontal(), 0.5f, 1e-4f);
    Up({350.0f, 300.0f}, 1);
    EXPECT_EQ(stick.horizontal(), 0.0f);

    // Switched off while held, it comes back at rest.
    Down({350.0f, 300.0f}, 1);
    background.gameObject().setActive(false);
    background.gameObject().setActive(true);
    EXPECT_EQ(stick.direction(), Vec2(0.0f));
}

}  // namespace
