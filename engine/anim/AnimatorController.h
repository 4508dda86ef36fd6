#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

enum class AnimatorParameterType : int32_t { Float, Bool, Trigger };

// A named value the transitions test; bools and triggers keep 0 or 1.
struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f;
};

// Greater and Less compare a float with the threshold; True and False test
// a bool; Trigger holds while the trigger is set, and taking the transition
// clears it.
enum class AnimatorConditionMode : int32_t { Greater, Less, True, False, Trigger };

struct AnimatorCondition {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::True;
    float threshold = 0.0f;
};

// A state of a layer: how long one run of it takes, whether it loops, and
// the pose its object shows meanwhile (none: the layer leaves the object be).
// Its events come before those of its pose.
struct AnimatorState {
    std::string name{};
    float length = 1.0f;
    bool loop = true;
    float speed = 1.0f;
    std::string pose{};
    std::vector<AnimationEvent> events{};
};

// A transition as game code writes it, with states and parameters by name.
struct AnimatorTransitionSpec {
    // Empty: from any state (tried before the current state's own).
    std::string from{};
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    // Normalised time of `from` at which the transition may start; without
    // one it starts as soon as the conditions hold.
    std::optional<float> exitTime{};
    // Seconds of cross-fade.
    float duration = 0.1f;
    // Normalised time at which `to` starts.
    float offset = 0.0f;
};

// Animation state machines as data, built in code and shared by every
// Animator that uses them: parameters by name with defaults, and layers of
// states with transitions and events. Layers blend in order, each over the
// ones before it. Names that do not resolve are refused with a log line.
class AnimatorController {
public:
    static constexpr int kAnyState = -1;

    struct Condition {
        int parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from;
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        float duration;
        float offset;
    };
    struct Layer {
        std::string name;
        float weight = 1.0f;
        std::vector<AnimatorState> states;
        std::vector<Transition> transitions;
        int defaultState = 0;

        // Index of the state by that name, or -1.
        int findState(std::string_view state) const;
    };

    explicit AnimatorController(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // Each returns the parameter's index, or -1 when the name is taken.
    int addFloat(std::string name, float defaultValue = 0.0f);
    int addBool(std::string name, bool defaultValue = false);
    int addTrigger(std::string name);
    int findParameter(std::string_view name) const;
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

    // Returns the new layer's index.
    int addLayer(std::string name, float weight = 1.0f);
    // The first state of a layer is where it starts. Returns the state's
    // index, or -1 when the layer is unknown or the name is taken.
    int addState(int layer, AnimatorState state);
    bool setDefaultState(int layer, std::string_view state);
    // False (with a log line) when a state, parameter or event time is unknown or unfit.
    bool addTransition(int layer, const AnimatorTransitionSpec& spec);
    const std::vector<Layer>& layers() const { return layers_; }

private:
    int addParameter(std::string name, AnimatorParameterType type, float defaultValue);
    Layer* layerAt(int layer, std::string_view doing);

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<Layer> layers_;
};

}  // namespace engine
