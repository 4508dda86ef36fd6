/*
 * Builds an animation controller step by step and checks each piece as it is added, turning names
 * into indices. Layers come first, then their states and the parameters, and transitions last,
 * because a transition is resolved against what exists at the moment it is added. The lists are
 * only appended to, so an index handed out or stored in a transition keeps its meaning. A refused
 * call logs an error, returns -1 or false and leaves the controller as it was, while out-of-range
 * numbers are corrected and kept.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Shorter states would fire their events and loop without bound in one frame.
constexpr float kMinStateLength = 0.01f;

// Pairs each condition mode with the one parameter type it can test, so Greater on a Bool is
// refused. The final return is reached only by a value outside the enumerators.
bool fits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float;
        case AnimatorConditionMode::True:
        case AnimatorConditionMode::False:
            return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Trigger:
            return type == AnimatorParameterType::Trigger;
    }
    return false;
}

}  // namespace

// Linear search by exact name; addState keeps names unique within a layer, so there is at most one
// match. The same name may appear on another layer.
int AnimatorController::Layer::findState(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::addFloat(std::string name, float defaultValue) {
    return addParameter(std::move(name), AnimatorParameterType::Float, defaultValue);
}

int AnimatorController::addBool(std::string name, bool defaultValue) {
    return addParameter(std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}

int AnimatorController::addTrigger(std::string name) {
    return addParameter(std::move(name), AnimatorParameterType::Trigger, 0.0f);
}

int AnimatorController::addParameter(std::string name, AnimatorParameterType type,
                                     float defaultValue) {
    // One namespace covers all three kinds: a Float and a Trigger cannot share a name, since
    // lookups go by name alone.
    if (findParameter(name) >= 0) {
        Log::error("animator controller \"" + name_ + "\": parameter \"" + name +
                   "\" is declared twice; the first stays");
        return -1;
    }
    parameters_.push_back({std::move(name), type, defaultValue});
    return static_cast<int>(parameters_.size() - 1);
}

int AnimatorController::findParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::addLayer(std::string name, float weight) {
    Layer& layer = layers_.emplace_back();
    layer.name = std::move(name);
    layer.weight = std::clamp(weight, 0.0f, 1.0f);
    return static_cast<int>(layers_.size() - 1);
}

// Shared bounds check for the calls that take a layer index; `doing` completes the log line. The
// pointer goes into layers_, so it must not be held across addLayer, which may reallocate.
AnimatorController::Layer* AnimatorController::layerAt(int layer, std::string_view doing) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        Log::error("animator controller \"" + name_ + "\": cannot " + std::string(doing) +
                   ": there is no layer " + std::to_string(layer));
        return nullptr;
    }
    return &layers_[static_cast<size_t>(layer)];
}

int AnimatorController::addState(int layer, AnimatorState state) {
    Layer* target = layerAt(layer, "add state \"" + state.name + "\"");
    if (!target) {
        return -1;
    }
    if (target->findState(state.name) >= 0) {
        Log::error("animator controller \"" + name_ + "\": state \"" + state.name +
                   "\" is declared twice on layer " + std::to_string(layer) + "; the first stays");
        return -1;
    }
    // Written as a negated comparison so that NaN is caught along with zero and negative lengths.
    // A length of 0.004 becomes 0.01.
    if (!(state.length >= kMinStateLength)) {
        Log::warning("animator controller \"" + name_ + "\": state \"" + state.name +
                     "\" is too short; it lasts " + std::to_string(kMinStateLength) + " s");
        state.length = kMinStateLength;
    }
    // Negated for the same reason: NaN ends up at 0, as a negative speed does.
    if (!(state.speed >= 0.0f)) {
        Log::warning("animator controller \"" + name_ + "\": state \"" + state.name +
                     "\" cannot play backwards; it plays at speed 0");
        state.speed = 0.0f;
    }
    target->states.push_back(std::move(state));
    return static_cast<int>(target->states.size() - 1);
}

bool AnimatorController::setDefaultState(int layer, std::string_view state) {
    Layer* target = layerAt(layer, "set the default state");
    const int index = target ? target->findState(state) : -1;
    if (index < 0) {
        // An unknown layer has already been logged by layerAt, so only a missing state is reported
        // here.
        if (target) {
            Log::error("animator controller \"" + name_ + "\": layer " + std::to_string(layer) +
                       " has no state \"" + std::string(state) + "\"");
        }
        return false;
    }
    target->defaultState = index;
    return true;
}

bool AnimatorController::addTransition(int layer, const AnimatorTransitionSpec& spec) {
    const std::string what = "transition \"" + (spec.from.empty() ? "any state" : spec.from) +
                             "\" -> \"" + spec.to + "\"";
    Layer* target = layerAt(layer, "add " + what);
    if (!target) {
        return false;
    }
    // Logs the reason and returns false, so each failed check below can leave in one statement.
    const auto refuse = [&](const std::string& why) {
        Log::error("animator controller \"" + name_ + "\": " + what + " is left out: " + why);
        return false;
    };
    Transition transition{.from = kAnyState,
                          .to = target->findState(spec.to),
                          .conditions = {},
                          .hasExitTime = spec.exitTime.has_value(),
                          .exitTime = spec.exitTime.value_or(0.0f),
                          .duration = std::max(spec.duration, 0.0f),
                          .offset = std::max(spec.offset, 0.0f)};
    // findState reports a missing state as -1, the same value as kAnyState. Without the check in
    // this branch, a misspelled `from` would become a transition from any state.
    if (!spec.from.empty()) {
        transition.from = target->findState(spec.from);
        if (transition.from < 0) {
            return refuse("there is no state \"" + spec.from + "\"");
        }
    }
    if (transition.to < 0) {
        return refuse("there is no state \"" + spec.to + "\"");
    }
    // An empty list passes and gives a transition without conditions. Otherwise the first
    // condition that fails refuses the whole transition.
    for (const AnimatorCondition& condition : spec.conditions) {
        const int parameter = findParameter(condition.parameter);
        if (parameter < 0) {
            return refuse("there is no parameter \"" + condition.parameter + "\"");
        }
        if (!fits(condition.mode, parameters_[static_cast<size_t>(parameter)].type)) {
            return refuse("parameter \"" + condition.parameter + "\" is of another kind");
        }
        transition.conditions.push_back({parameter, condition.mode, condition.threshold});
    }
    // The layer is touched only here, after every check, so a refusal leaves no partial transition
    // behind.
    target->transitions.push_back(std::move(transition));
    return true;
}

}  // namespace engine
