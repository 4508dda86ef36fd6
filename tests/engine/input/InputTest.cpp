/*
 * Feeds key presses, stick positions and typed text into the engine's input and checks what a game
 * would read from it. Tests of facts that last a single frame record what an update hook sees in
 * each one, while tests of axes read the value from outside. An axis driven by a key ramps over
 * time, so those tests only bracket it after one step and compare it exactly after half a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/engine/support/RecordingEngineTest.h"

namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;
using testing_support::RecordingComponent;

class InputTest : public testing_support::RecordingEngineTest {
protected:
    Input& input() { return engine().input(); }
};

TEST_F(InputTest, WentDownIsTrueOnlyInTheFrameAfterThePress) {
    // What game code sees of the space key in each frame's update.
    std::vector<std::string> seen;
    // Asked inside the update, one entry for each frame, because the answer of wentDown holds for
    // one frame only.
    Record(world().createObject("Player"), "Player").on(RecordingComponent::Hook::Update, [&] {
        seen.push_back(std::string(input().wentDown(Key::Space) ? "went down" : "-") +
                       (input().isKeyDown(Key::Space) ? ", held" : ""));
    });

    input().pressKey(Key::Space);
    Step(2);
    // A repeated press while held, as key repeat sends, is no new press.
    input().pressKey(Key::Space);
    Step();
    input().releaseKey(Key::Space);
    Step();
    // Pressed and released between two frames: it still went down once.
    input().pressKey(Key::Space);
    input().releaseKey(Key::Space);
    Step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"went down, held", "-, held", "-, held", "-",
                                              "went down", "-"}));
}

// One key and the axis it drives: `direction` is the end it drives it to, 1 or -1, and `otherAxis`
// must stay at rest meanwhile.
struct KeyAxisCase : testing_support::NamedCase {
    const char* axis;
    const char* otherAxis;
    Key key;
    float direction;
};

class KeyAxisTest : public InputTest, public ::testing::WithParamInterface<KeyAxisCase> {};

TEST_P(KeyAxisTest, AKeyRampsItsAxisTowardsItsEndAndBack) {
    const KeyAxisCase& c = GetParam();
    input().pressKey(c.key);
    Step();
    // Multiplying by the direction lets one pair of bounds serve both ends: an axis at -0.1 under
    // the A key gives 0.1 here.
    const float first = input().axis(c.axis) * c.direction;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.5f);
    Simulate(0.5f);
    EXPECT_EQ(input().axis(c.axis), c.direction);
    EXPECT_EQ(input().axis(c.otherAxis), 0.0f);

    input().releaseKey(c.key);
    Step();
    const float easing = input().axis(c.axis) * c.direction;
    EXPECT_GT(easing, 0.5f);
    EXPECT_LT(easing, 1.0f);
    Simulate(0.5f);
    EXPECT_EQ(input().axis(c.axis), 0.0f);
}

const KeyAxisCase kKeyAxisCases[] = {
    {{"D"}, "Horizontal", "Vertical", Key::D, 1.0f},
    {{"Right"}, "Horizontal", "Vertical", Key::Right, 1.0f},
    {{"A"}, "Horizontal", "Vertical", Key::A, -1.0f},
    {{"Left"}, "Horizontal", "Vertical", Key::Left, -1.0f},
    {{"W"}, "Vertical", "Horizontal", Key::W, 1.0f},
    {{"Up"}, "Vertical", "Horizontal", Key::Up, 1.0f},
    {{"S"}, "Vertical", "Horizontal", Key::S, -1.0f},
    {{"Down"}, "Vertical", "Horizontal", Key::Down, -1.0f},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyAxisTest, ::testing::ValuesIn(kKeyAxisCases),
                         testing_support::CaseName());

TEST_F(InputTest, TurningToTheOtherKeySnapsThroughZero) {
    input().pressKey(Key::D);
    Simulate(0.5f);
    input().releaseKey(Key::D);
    input().pressKey(Key::A);
    Step();
    // D had brought the axis to 1, and easing back from there would leave it above 0.5 after one
    // step, as the ramp test shows. A value below zero means the ramp began again from zero.
    EXPECT_LT(input().axis("Horizontal"), 0.0f);
    EXPECT_GT(input().axis("Horizontal"), -0.5f);
}

TEST_F(InputTest, TheStickIgnoresItsDeadZoneAndWinsWhenItIsPushedFurther) {
    struct StickCase {
        Vec2 stick;
        Vec2 axes;
    };
    // Small values on both axes read as zero, larger ones come through unchanged, and past 1 each
    // axis is cut off by itself: 2 and -3 become 1 and -1.
    const StickCase cases[] = {
        {{0.1f, -0.18f}, {0.0f, 0.0f}},
        {{0.5f, -0.75f}, {0.5f, -0.75f}},
        {{-1.0f, 1.0f}, {-1.0f, 1.0f}},
        {{2.0f, -3.0f}, {1.0f, -1.0f}},
    };
    for (const StickCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.stick.x) + ", " +
                     ::testing::PrintToString(c.stick.y));
        input().setStick(c.stick);
        EXPECT_FLOAT_EQ(input().axis("Horizontal"), c.axes.x);
        EXPECT_FLOAT_EQ(input().axis("Vertical"), c.axes.y);
    }

    input().setStick({-0.5f, 0.0f});
    input().pressKey(Key::D);
    Step();
    EXPECT_FLOAT_EQ(input().axis("Horizontal"), -0.5f) << "the key has only begun to ramp";
    Simulate(0.5f);
    // The key's full 1 now outweighs the stick's 0.5 and is taken alone; a sum of the two would
    // give 0.5.
    EXPECT_FLOAT_EQ(input().axis("Horizontal"), 1.0f);
}

TEST_F(InputTest, AnUnknownAxisReadsZero) {
    // Both real axes are driven to their ends, so a name wrongly matched to one of them would read
    // 1; "horizontal" shows that case counts.
    input().pressKey(Key::D);
    input().pressKey(Key::W);
    input().setStick({1.0f, 1.0f});
    Simulate(0.5f);
    for (const char* name : {"Jump", "horizontal", ""}) {
        EXPECT_EQ(input().axis(name), 0.0f) << name;
    }
}

}  // namespace

namespace {

// While text is typed, keys reach the text only: held keys are let go, a
// press is no game key and moves no axis; the text arrives for one frame;
// the platform's text input follows on and off.
TEST_F(InputTest, WhileTypingKeysReachTheTextAndNotTheGame) {
    // What game code and a text field see of the D key in each frame's update.
    std::vector<std::string> seen;
    Record(world().createObject("Player"), "Player").on(RecordingComponent::Hook::Update, [&] {
        seen.push_back(std::string(input().isKeyDown(Key::W) ? "W held " : "") +
                       (input().wentDown(Key::D) ? "D " : "") +
                       (input().typingKeyWentDown(Key::D) ? "typed D " : "") +
                       (input().axis("Horizontal") != 0.0f ? "moving " : "") + "'" +
                       input().typedText() + "'");
    });
    std::vector<bool> platform;
    input().setTextInputSwitch([&](bool on) { platform.push_back(on); });
    input().pressKey(Key::W);
    Step();

    input().startTextInput();
    // Starting again while already typing must not reach the platform a second time: the switch is
    // expected to hear true once.
    input().startTextInput();
    input().pressKey(Key::D);
    input().feedText("d");
    Step(2);
    input().releaseKey(Key::D);
    input().stopTextInput();
    input().pressKey(Key::D);
    Step();
    // The test never releases W, yet it is missing from the second frame on: starting to type let
    // it go, and stopping does not press it again.
    EXPECT_EQ(seen, (std::vector<std::string>{"W held ''", "typed D 'd'", "''", "D moving ''"}));
    EXPECT_EQ(platform, (std::vector<bool>{true, false}));
}

}  // namespace
