#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace testing_support {

// Writes every lifecycle hook it receives to a shared list as "<hook> <label>"
// ("awake A", "onEnable A", ...) and can run a test's action inside any hook.
// It overrides every frame hook, so it stays on every frame list.
class RecordingComponent : public engine::Component {
public:
    enum class Hook {
        Awake,
        OnEnable,
        Start,
        FixedUpdate,
        Update,
        LateUpdate,
        OnDisable,
        OnDestroy
    };

    RecordingComponent(std::vector<std::string>& events, std::string label);

    // Runs `action` each time `hook` is called, after the hook is written down.
    void on(Hook hook, std::function<void()> action);
    // As `on`, for the next call of `hook` only.
    void once(Hook hook, std::function<void()> action);

protected:
    void awake() override { record(Hook::Awake); }
    void onEnable() override { record(Hook::OnEnable); }
    void start() override { record(Hook::Start); }
    void fixedUpdate() override { record(Hook::FixedUpdate); }
    void update() override { record(Hook::Update); }
    void lateUpdate() override { record(Hook::LateUpdate); }
    void onDisable() override { record(Hook::OnDisable); }
    void onDestroy() override { record(Hook::OnDestroy); }

private:
    static constexpr size_t kHookCount = static_cast<size_t>(Hook::OnDestroy) + 1;
    struct Action {
        std::function<void()> run;
        bool once = false;
    };

    void record(Hook hook);

    std::vector<std::string>& events_;
    std::string label_;
    std::array<Action, kHookCount> actions_;
};

}  // namespace testing_support
