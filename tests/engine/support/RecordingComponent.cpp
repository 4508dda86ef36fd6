/*
 * Turns each lifecycle hook into a line in the test's shared list, then runs the action the test
 * set for that hook. A hook's enum value is its index into a fixed array of actions, so on and
 * once overwrite the same single slot, and a hook without an action is only written down.
 */
#include "tests/engine/support/RecordingComponent.h"

#include <utility>

namespace testing_support {
namespace {

const char* hookName(RecordingComponent::Hook hook) {
    using Hook = RecordingComponent::Hook;
    switch (hook) {
        case Hook::Awake:
            return "awake";
        case Hook::OnEnable:
            return "onEnable";
        case Hook::Start:
            return "start";
        case Hook::FixedUpdate:
            return "fixedUpdate";
        case Hook::Update:
            return "update";
        case Hook::LateUpdate:
            return "lateUpdate";
        case Hook::OnDisable:
            return "onDisable";
        case Hook::OnDestroy:
            return "onDestroy";
    }
    return "?";
}

}  // namespace

RecordingComponent::RecordingComponent(std::vector<std::string>& events, std::string label)
    : events_(events), label_(std::move(label)) {}

void RecordingComponent::on(Hook hook, std::function<void()> action) {
    actions_[static_cast<size_t>(hook)] = {std::move(action), false};
}

void RecordingComponent::once(Hook hook, std::function<void()> action) {
    actions_[static_cast<size_t>(hook)] = {std::move(action), true};
}

void RecordingComponent::record(Hook hook) {
    events_.push_back(std::string(hookName(hook)) + " " + label_);
    // A copy: the action may replace the actions of this component.
    const Action action = actions_[static_cast<size_t>(hook)];
    // The slot is emptied before the action runs, so an action that sets a new one for the same
    // hook keeps it.
    if (action.once) {
        actions_[static_cast<size_t>(hook)] = {};
    }
    if (action.run) {
        action.run();
    }
}

}  // namespace testing_support
