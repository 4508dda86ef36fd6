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
// The test panel's canvas, and how many times as often a player's screen
// is chosen as it.
constexpr std::string_view kTestPanelCanvas = "CheatCanvas";
constexpr uint32_t kScreenWeight = 4;
// One key action in this many is a rare key.
constexpr uint32_t kRareKeyOdds = 100;
// A rare control picked is kept once in this many.
constexpr uint32_t kRareControlOdds = 8;

}  // namespace

Monkey::Monkey(engine::Engine& engine, uint64_t seed, MonkeyFocus focus)
    : engine_(engine), random_(seed), policy_(focus) {
    engine::Log::info("monkey: seed " + std::to_string(seed) + ", focus " +
                      (focus == MonkeyFocus::Settings ? "settings" : "everything"));
}

void Monkey::step() {
    ++steps_;
    const bool loading = sceneLoading();
    if (steps_ % kSampleFrames == 0 || (wasLoading_ && !loading)) {
        sample(wasLoading_ && !loading);
    }
    wasLoading_ = loading;
    if (loading) {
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
        sample(false);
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

void Monkey::sample(bool opening) {
    const engine::SceneManager& scenes = engine_.scenes();
    GrowthCheck::Sample sample{steps_, scenes.hasLoadedScene() ? scenes.activeSceneName() : "none",
                               engine::EngineObject::liveCount(), residentKiB(), opening};
    engine::Log::info("monkey: sample at frame " + std::to_string(sample.frame) + ": " +
                      std::to_string(sample.objects) + " live objects, " +
                      std::to_string(sample.residentKiB) + " KiB resident, in " + sample.scene +
                      (opening ? " as it opens" : ""));
    growth_.add(std::move(sample));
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
    const ScreenControl* control = &pickControl(controls);
    // A rare control, most times, gives way to another pick.
    if (policy_.isRare(*control) && random_.below(kRareControlOdds) != 0) {
        control = &pickControl(controls);
    }
    start(gestureOn(*control, pointer), control->path);
}

const ScreenControl& Monkey::pickControl(const std::vector<ScreenControl>& controls) {
    // A canvas first, then one of its controls, so that the test panel's
    // sixteen buttons do not crowd out the play screen's few; and the test
    // panel, a developer's tool, less often than the screens a player
    // works (its reloads and teleports would cut every fight short).
    struct Group {
        size_t begin;
        size_t end;
        uint32_t weight;
    };
    std::vector<Group> groups;
    uint32_t total = 0;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (i == 0 || controls[i].canvas != controls[i - 1].canvas) {
            const engine::GameObject* canvas = controls[i].canvas.get();
            const uint32_t weight =
                canvas && canvas->name() == kTestPanelCanvas ? 1 : kScreenWeight;
            groups.push_back({i, i, weight});
            total += weight;
        }
        groups.back().end = i + 1;
    }
    uint32_t roll = random_.below(total);
    const Group* chosen = &groups.back();
    for (const Group& group : groups) {
        if (roll < group.weight) {
            chosen = &group;
            break;
        }
        roll -= group.weight;
    }
    return controls[chosen->begin +
                    random_.below(static_cast<uint32_t>(chosen->end - chosen->begin))];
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
            // Up to five seconds on a stick: long enough to walk to a
            // vehicle or off an edge, while the other finger acts.
            if (roll < 80) {
                return Gesture::drag(pointerId, point, point + offsetWithin(control.rect),
                                     random_.between(10, 300));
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
        const bool busy = std::any_of(
            gestures_.begin(), gestures_.end(),
            [pointer](const Gesture& g) { return g.usesPointer() && g.pointerId() == pointer; });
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
