#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class AnimationService;

// Runs an AnimatorController for its object: parameters, the playing state of
// each layer, cross-fades, events, and the blend of the playing states' poses
// over the object's child transforms. The animation service advances it every
// frame with the frame's game time. Unknown names are a log line and no change.
class Animator : public Component {
public:
    ~Animator() override;

    // Swapping keeps the values of parameters whose name and kind the new
    // controller shares; every layer starts again at its default state.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getTrigger(std::string_view name) const;

    // Fades to `state` on `layer` over `duration` (a share of that state's
    // length), starting it at `offset` (a share of its length as well).
    void crossFade(std::string_view state, float duration, int layer = 0, float offset = 0.0f);

    // The state a layer plays (the one faded from during a cross-fade); empty
    // without a controller.
    std::string_view currentStateName(int layer = 0) const;
    // Normalised time of the current state: 1.5 is halfway through its second run.
    float normalizedTime(int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    std::string_view nextStateName(int layer = 0) const;
    // How far a cross-fade has come, 0 to 1: the weight of the next state.
    float transitionProgress(int layer = 0) const;
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);

    // One frame of `seconds`: states, transitions, poses (unless `pose` is
    // false: the bones keep the last pose a frame longer), then events.
    void advance(float seconds, bool pose = true);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimationService;

    struct Play {
        int state = -1;
        float time = 0.0f;
        // The first frame of a state also fires events at its very start time.
        bool fresh = true;
    };
    struct LayerRun {
        Play current;
        Play next;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
        float weight = 1.0f;
    };
    struct Bone {
        Handle<GameObject> object;
        Quat restRotation;
        Vec3 restPosition;
    };
    struct BoundState {
        std::shared_ptr<const AnimationPose> pose;
        // Bone of each of the pose's channels, or -1 when the path is missing.
        std::vector<int> bones;
    };
    struct Blend {
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vec3 position{0.0f};
        float weight = 0.0f;
    };
    struct FiredEvent {
        const AnimationEvent* event;
        const AnimatorState* state;
    };

    int parameterSlot(std::string_view name, AnimatorParameterType type,
                      std::string_view doing) const;
    const LayerRun* runAt(int layer) const;
    // The name of state `state` of `layer`, empty for none (-1).
    std::string_view stateName(int layer, int state) const;
    void startLayers();
    void advancePlay(size_t layer, Play& play, float seconds, float& before);
    void firePassed(const std::vector<AnimationEvent>& events, const AnimatorState& state,
                    const Play& play, float before);
    void takeTransitions(const AnimatorController::Layer& layer, LayerRun& run, float before);
    bool conditionsHold(const AnimatorController::Transition& transition) const;
    void startFade(LayerRun& run, int state, float seconds, float offset);
    void bindPoses();
    void restoreRest();
    int boneFor(std::string_view path);
    void accumulate(const AnimatorController::Layer& layer, size_t layerIndex, const Play& play,
                    float weight);
    void applyPoses();
    void fireEvents();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<LayerRun> runs_;
    std::vector<Bone> bones_;
    std::vector<std::vector<BoundState>> boundStates_;
    uint64_t boundPoseVersion_ = 0;
    bool bound_ = false;
    std::vector<Blend> layerBlend_;
    std::vector<Blend> finalBlend_;
    std::vector<FiredEvent> fired_;
    // The service that advances this animator, from onEnable on.
    AnimationService* animation_ = nullptr;
    int serviceSlot_ = -1;
};

}  // namespace engine
