#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/monkey/Monkey.h"
#include "engine/ui/Slider.h"
#include "tests/app/monkey/SmallInterface.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vec2;
using testing_support::Box;
using testing_support::CountingButton;

// A one-screen scene of two buttons and a slider, played by a monkey.
class MonkeyTest : public testing_support::EngineTest {
protected:
    // Makes the scene `name` and opens it.
    void Open(const std::string& name) {
        scenes().registerScene(
            {name, nullptr, [this](engine::World& world, auto*) {
                 engine::RectTransform& canvas = testing_support::ScreenCanvas(world, "Canvas");
                 CountingButton(world, "Left", canvas, {200.0f, 400.0f}, {300.0f, 200.0f}, clicks);
                 CountingButton(world, "Right", canvas, {1400.0f, 400.0f}, {300.0f, 200.0f},
                                clicks);
                 Box(world, "Volume", canvas, {700.0f, 100.0f}, {500.0f, 60.0f})
                     .gameObject()
                     .addComponent<engine::Slider>();
             }});
        scenes().loadScene(name);
    }

    // The monkey's action lines of `frames` frames.
    std::vector<std::string> Play(uint64_t seed, int frames) {
        log.clear();
        app::Monkey monkey(engine(), seed);
        for (int i = 0; i < frames; ++i) {
            monkey.step();
            Step();
        }
        std::vector<std::string> actions;
        for (const std::string& line : log.texts()) {
            if (line.starts_with("monkey: frame ")) {
                actions.push_back(line);
            }
        }
        EXPECT_EQ(actions.size(), static_cast<size_t>(monkey.actions()));
        return actions;
    }

    int clicks = 0;
};

TEST_F(MonkeyTest, PressesTheControlsThroughThePointerFeedAndASeedReplays) {
    Open("Menu");
    const std::vector<std::string> first = Play(11, 600);
    EXPECT_GT(clicks, 0) << "taps reach the buttons as a finger's would";
    EXPECT_GT(first.size(), 20u);
    bool slid = false;
    for (const std::string& line : first) {
        slid = slid || line.ends_with(" Canvas/Volume");
    }
    EXPECT_TRUE(slid);

    RestartEngine();
    Open("Menu");
    EXPECT_EQ(Play(11, 600), first);
    RestartEngine();
    Open("Menu");
    EXPECT_NE(Play(12, 600), first);
}

// The loader's length varies with its background work; a monkey that acted
// on it would play a seed differently from one run to the next.
TEST_F(MonkeyTest, WaitsWhileASceneLoads) {
    Open("Loading");
    EXPECT_TRUE(Play(11, 300).empty());
    EXPECT_EQ(clicks, 0);
}

}  // namespace
