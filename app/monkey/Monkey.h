#pragma once

#include <cstdint>
#include <vector>

#include "app/monkey/ControlPolicy.h"
#include "app/monkey/Gesture.h"
#include "app/monkey/GrowthCheck.h"
#include "app/monkey/MonkeyFocus.h"
#include "app/monkey/MonkeyRandom.h"
#include "app/monkey/ScreenControl.h"

namespace engine {
class Engine;
}

namespace app {

// A headless player for soak runs and benchmarks. Called before every frame,
// it works the current screen as a player would: every few frames it picks,
// with dice seeded by its seed, a tap, a hold or a drag on a control a
// finger can reach, or a key, and feeds it through the engine's pointer and
// key feeds. Each action is one log line (frame, action, control), so a
// run's log is its replay. It waits while a scene loads: the loader's
// background work takes a varying number of frames, and waiting keeps a
// seed's actions the same whatever the loader's speed. It samples the live
// object count and the resident memory every kSampleFrames frames and on
// the first frame of each scene.
class Monkey {
public:
    static constexpr int64_t kSampleFrames = 2000;

    Monkey(engine::Engine& engine, uint64_t seed, MonkeyFocus focus = MonkeyFocus::Everything);

    // Feeds this frame's touches and keys; call it before each engine tick.
    void step();
    // Takes a last sample and judges the samples' growth; call it once, at
    // the end of the run.
    GrowthCheck::Verdict finish();

    // Actions started so far.
    int64_t actions() const { return actions_; }

private:
    bool sceneLoading() const;
    // `opening`: on the first frame of a scene after its load.
    void sample(bool opening);
    void feedGestures();
    void act();
    // A control of the screen, each canvas with the same chance.
    const ScreenControl& pickControl(const std::vector<ScreenControl>& controls);
    // The gesture of one action on `control`, with `pointerId`.
    Gesture gestureOn(const ScreenControl& control, int32_t pointerId);
    engine::Vec2 offsetWithin(const engine::UiRect& rect);
    // A finger not in use, or none (0) when every finger is busy.
    int32_t freePointer() const;
    bool keyHeld() const;
    void start(Gesture gesture, const std::string& target);

    engine::Engine& engine_;
    MonkeyRandom random_;
    ControlPolicy policy_;
    GrowthCheck growth_;
    std::vector<Gesture> gestures_;
    int64_t steps_ = 0;
    // The game starts with its first scene's load.
    bool wasLoading_ = true;
    int64_t actions_ = 0;
    int pause_ = 0;
};

}  // namespace app
