#include "app/monkey/Monkey.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/monkey/ControlFinder.h"
#include "app/monkey/ResidentMemory.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/EngineObject.h"

namespace app {
namespace {

// The loader's scene: nothing to press, and its length varies.
constexpr std::string_view kLoadingScene = "Loading";
// Two fingers at most: one can steer or hold fire while the other presses.
constexpr std::array<int32_t, 2> kPointers{engine::kMousePointerId, 1};
// Frames between actions: about as quick as a busy player.
constexpr int kShortestPause = 2;
constexpr int kLongestPause = 20;
// Out of 100 actions, how many are keys when the screen has any.
constexpr uint32_t kKeyShare = 15;
// One key action in this many is a rare key.
constexpr uint32_t kRareKeyOdds = 40;

}  // namespace

Monkey::Monkey(engine::Engine& engine, uint64_t seed, MonkeyFocus focus)
    : engine_(engine), random_(seed), policy_(focus) {
    engine::Log::info("monkey: seed " + std::to_string(seed) + ", focus " +
                      (focus == MonkeyFocus::Settings ? "settings" : "everything"));
}

void Monkey::step() {
    ++steps_;
    if (steps_ % kSampleFrames == 0) {
        sample();
    }
    if (sceneLoading()) {
        return;
    }
    feedGestures();
    if (pause_ > 0) {
        --pause_;
        return;
    }
    act();
    pause_ = random_.between(kShortestPause, kLongestPause);
}

GrowthCheck::Verdict Monkey::finish() {
    const auto& samples = growth_.samples();
    if (samples.empty() || samples.back().frame != steps_) {
        sample();
    }
    GrowthCheck::Verdict verdict = growth_.verdict();
    engine::Log::write(verdict.grew ? engine::LogLevel::Error : engine::LogLevel::Info,
                       "monkey: " + std::to_string(actions_) + " actions in " +
                           std::to_string(steps_) + " frames; " + verdict.message);
    return verdict;
}

bool Monkey::sceneLoading() const {
    const engine::SceneManager& scenes = engine_.scenes();
    return !scenes.hasLoadedScene() || scenes.activeSceneName() == kLoadingScene;
}

void Monkey::sample() {
    const GrowthCheck::Sample sample{steps_, engine::EngineObject::liveCount(), residentKiB()};
    growth_.add(sample);
    engine::Log::info("monkey: sample at frame " + std::to_string(sample.frame) + ": " +
                      std::to_string(sample.objects) + " live objects, " +
                      std::to_string(sample.residentKiB) + " KiB resident");
}

void Monkey::feedGestures() {
    std::erase_if(gestures_, [this](Gesture& gesture) { return gesture.feed(engine_.input()); });
}

void Monkey::act() {
    std::vector<ScreenControl> controls =
        ControlFinder(engine_.world(), engine_.ui(), engine_.screenSize()).find();
    policy_.filter(controls, engine_.world());
    const std::vector<engine::Key> keys = policy_.keys(engine_.world());
    const int32_t pointer = freePointer();
    const bool canPress = !controls.empty() && pointer != 0;
    const bool canKey = !keys.empty() && !keyHeld();
    if (!canPress && !canKey) {
        return;
    }
    if (canKey && (!canPress || random_.below(100) < kKeyShare)) {
        const std::vector<engine::Key> rare = policy_.rareKeys();
        const std::vector<engine::Key>& from =
            rare.empty() || random_.below(kRareKeyOdds) != 0 ? keys : rare;
        const engine::Key key = from[random_.below(static_cast<uint32_t>(from.size()))];
        start(Gesture::key(key, random_.between(1, 30)), "");
        return;
    }
    const ScreenControl& control = pickControl(controls);
    start(gestureOn(control, pointer), control.path);
}

const ScreenControl& Monkey::pickControl(const std::vector<ScreenControl>& controls) {
    // A canvas first, then one of its controls: the test panel's sixteen
    // buttons would otherwise crowd out the play scene's few.
    std::vector<size_t> canvasStarts{0};
    for (size_t i = 1; i < controls.size(); ++i) {
        if (controls[i].canvas != controls[i - 1].canvas) {
            canvasStarts.push_back(i);
        }
    }
    const size_t canvas = random_.below(static_cast<uint32_t>(canvasStarts.size()));
    const size_t begin = canvasStarts[canvas];
    const size_t end = canvas + 1 < canvasStarts.size() ? canvasStarts[canvas + 1] : controls.size();
    return controls[begin + random_.below(static_cast<uint32_t>(end - begin))];
}

Gesture Monkey::gestureOn(const ScreenControl& control, int32_t pointerId) {
    const engine::Vec2 point = control.reachablePoint;
    const uint32_t roll = random_.below(100);
    switch (control.kind) {
        case ScreenControl::Kind::Press:
            if (roll < 60) {
                return Gesture::tap(pointerId, point);
            }
            if (roll < 90) {
                return Gesture::hold(pointerId, point, random_.between(5, 90));
            }
            return Gesture::drag(pointerId, point, point + offsetWithin(control.rect),
                                 random_.between(5, 30));
        case ScreenControl::Kind::Slide: {
            const engine::Vec2 along{control.rect.min.x + control.rect.size.x * random_.unit(),
                                     control.rect.center().y};
            return roll < 50 ? Gesture::tap(pointerId, along)
                             : Gesture::drag(pointerId, point, along, random_.between(5, 30));
        }
        case ScreenControl::Kind::Stick:
            if (roll < 80) {
                return Gesture::drag(pointerId, point, point + offsetWithin(control.rect),
                                     random_.between(10, 120));
            }
            return Gesture::hold(pointerId, point, random_.between(10, 60));
    }
    return Gesture::tap(pointerId, point);
}

engine::Vec2 Monkey::offsetWithin(const engine::UiRect& rect) {
    // Up to the rectangle's own size either way: off the control now and
    // then, as a thumb slips.
    const float x = (random_.unit() * 2.0f - 1.0f) * rect.size.x;
    const float y = (random_.unit() * 2.0f - 1.0f) * rect.size.y;
    return {x, y};
}

int32_t Monkey::freePointer() const {
    for (const int32_t pointer : kPointers) {
        const bool busy = std::any_of(gestures_.begin(), gestures_.end(), [pointer](const Gesture& g) {
            return g.usesPointer() && g.pointerId() == pointer;
        });
        if (!busy) {
            return pointer;
        }
    }
    return 0;
}

bool Monkey::keyHeld() const {
    return std::any_of(gestures_.begin(), gestures_.end(),
                       [](const Gesture& g) { return !g.usesPointer(); });
}

void Monkey::start(Gesture gesture, const std::string& target) {
    ++actions_;
    engine::Log::info("monkey: frame " + std::to_string(engine_.clock().frameCount()) + " " +
                      gesture.describe() + (target.empty() ? "" : " " + target));
    if (!gesture.feed(engine_.input())) {
        gestures_.push_back(std::move(gesture));
    }
}

}  // namespace app
