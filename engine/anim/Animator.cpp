/*
 * Plays a controller's layered states on the child transforms of an object. Once a frame the
 * animation service calls advance, which rebinds the poses if they are out of date, moves each
 * layer's times on, notes the events passed, ends fades and takes transitions, then writes the
 * blended pose and sends the events last. The parameter setters only store values, which the
 * transitions read during the next advance. Layers, states and parameters are addressed by their
 * index in the controller, so the running layers, the values and the bound poses all have to
 * follow a change of controller.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/AnimationService.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Layer = AnimatorController::Layer;
using Transition = AnimatorController::Transition;

// How many times a state's normalised time passes `mark` while it runs from
// `from` to `to`: once per run for a looping state, at most once otherwise.
// A fresh state counts a mark right at its start time too.
int passes(float from, float to, float mark, bool loop, bool fresh) {
    // Measured from the mark, each whole number crossed is one pass. From 0.9 to 2.3 with a mark
    // at 0.2 the range is 0.7 to 2.1, which holds 1 and 2: a looping state passes the mark twice,
    // at 1.2 and at 2.2.
    const double low = from - mark;
    const double high = to - mark;
    // The start is left out unless the state is fresh, because a mark exactly there was counted by
    // the step that ended on it.
    const auto first = static_cast<long>(fresh ? std::ceil(low) : std::floor(low) + 1.0);
    const auto last = static_cast<long>(std::floor(high));
    // Zero is the mark's first pass. Lower numbers would lie before the state began, and a state
    // that does not loop stops at zero.
    const long begin = std::max(first, 0L);
    const long end = loop ? last : std::min(last, 0L);
    return end >= begin ? static_cast<int>(end - begin + 1) : 0;
}

const char* kindName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

Animator::~Animator() = default;

void Animator::onEnable() {
    // Set before anything else reads it: advance and bindPoses use this pointer, and the service
    // calls advance only on enlisted animators.
    animation_ = &service<AnimationService>();
    animation_->enlist(*this);
}

void Animator::onDisable() {
    animation_->delist(*this);
}

// Swaps the controller and starts its layers afresh in their default states, even when the same
// controller is given again. Parameter values survive where the new controller has one of the same
// name and type; the others take their defaults. Poses are bound at the next advance.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    std::vector<float> values;
    if (controller) {
        for (const AnimatorParameter& parameter : controller->parameters()) {
            float value = parameter.defaultValue;
            if (controller_) {
                const int old = controller_->findParameter(parameter.name);
                if (old >= 0 &&
                    controller_->parameters()[static_cast<size_t>(old)].type == parameter.type) {
                    // Carries a trigger that is still set across too, so a transition of the new
                    // controller can take it.
                    value = values_[static_cast<size_t>(old)];
                }
            }
            values.push_back(value);
        }
    }
    // With a null controller advance returns at once and nothing is bound again, so the object has
    // to leave its last pose here.
    restoreRest();
    controller_ = std::move(controller);
    values_ = std::move(values);
    bound_ = false;
    startLayers();
}

void Animator::startLayers() {
    runs_.clear();
    if (!controller_) {
        return;
    }
    for (const Layer& layer : controller_->layers()) {
        LayerRun run;
        run.weight = layer.weight;
        // A state of -1 marks a layer that has nothing to play; advance and applyPoses skip it
        // before using the state as an index.
        run.current.state = layer.states.empty() ? -1 : layer.defaultState;
        runs_.push_back(run);
    }
}

// Gives an index good for both the controller's parameters and values_, or -1 after a warning when
// the name is unknown or the type differs. The setters then do nothing, and the getters return
// zero or false.
int Animator::parameterSlot(std::string_view name, AnimatorParameterType type,
                            std::string_view doing) const {
    const int slot = controller_ ? controller_->findParameter(name) : -1;
    if (slot < 0) {
        Log::warning("animator on \"" + gameObject().name() + "\" cannot " + std::string(doing) +
                     " \"" + std::string(name) + "\": there is no such parameter");
        return -1;
    }
    const AnimatorParameterType actual = controller_->parameters()[static_cast<size_t>(slot)].type;
    if (actual != type) {
        Log::warning("animator on \"" + gameObject().name() + "\" cannot " + std::string(doing) +
                     " \"" + std::string(name) + "\": it is a " + kindName(actual) + ", not a " +
                     kindName(type));
        return -1;
    }
    return slot;
}

void Animator::setFloat(std::string_view name, float value) {
    if (const int slot = parameterSlot(name, AnimatorParameterType::Float, "set float");
        slot >= 0) {
        values_[static_cast<size_t>(slot)] = value;
    }
}

float Animator::getFloat(std::string_view name) const {
    const int slot = parameterSlot(name, AnimatorParameterType::Float, "read float");
    return slot >= 0 ? values_[static_cast<size_t>(slot)] : 0.0f;
}

void Animator::setBool(std::string_view name, bool value) {
    if (const int slot = parameterSlot(name, AnimatorParameterType::Bool, "set bool"); slot >= 0) {
        // All parameter types share one list of floats, so a bool is kept as 1 or 0 and the
        // conditions test it against zero.
        values_[static_cast<size_t>(slot)] = value ? 1.0f : 0.0f;
    }
}

bool Animator::getBool(std::string_view name) const {
    const int slot = parameterSlot(name, AnimatorParameterType::Bool, "read bool");
    return slot >= 0 && values_[static_cast<size_t>(slot)] != 0.0f;
}

// The trigger stays set until a transition with a Trigger condition on it is taken or resetTrigger
// clears it. Setting it twice before then counts once.
void Animator::setTrigger(std::string_view name) {
    if (const int slot = parameterSlot(name, AnimatorParameterType::Trigger, "set trigger");
        slot >= 0) {
        values_[static_cast<size_t>(slot)] = 1.0f;
    }
}

void Animator::resetTrigger(std::string_view name) {
    if (const int slot = parameterSlot(name, AnimatorParameterType::Trigger, "reset trigger");
        slot >= 0) {
        values_[static_cast<size_t>(slot)] = 0.0f;
    }
}

bool Animator::getTrigger(std::string_view name) const {
    const int slot = parameterSlot(name, AnimatorParameterType::Trigger, "read trigger");
    return slot >= 0 && values_[static_cast<size_t>(slot)] != 0.0f;
}

// Without a controller there are no runs, so each layer number gives nullptr. A result that is not
// null therefore also tells the caller that controller_ can be used.
const Animator::LayerRun* Animator::runAt(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(runs_.size())) {
        return nullptr;
    }
    return &runs_[static_cast<size_t>(layer)];
}

void Animator::crossFade(std::string_view state, float duration, int layer, float offset) {
    const LayerRun* known = runAt(layer);
    if (!known) {
        Log::warning("animator on \"" + gameObject().name() + "\" cannot cross-fade to \"" +
                     std::string(state) + "\": there is no layer " + std::to_string(layer));
        return;
    }
    const Layer& layerData = controller_->layers()[static_cast<size_t>(layer)];
    const int target = layerData.findState(state);
    if (target < 0) {
        Log::warning("animator on \"" + gameObject().name() + "\" cannot cross-fade to \"" +
                     std::string(state) + "\": layer " + std::to_string(layer) +
                     " has no such state");
        return;
    }
    const float length = layerData.states[static_cast<size_t>(target)].length;
    // The duration is a share of the target state's length, while startFade takes seconds: 0.25
    // into a state of length 2 fades for 0.5 s. A transition's own duration is passed on as
    // seconds without this step.
    startFade(runs_[static_cast<size_t>(layer)], target, std::max(duration, 0.0f) * length,
              std::max(offset, 0.0f));
}

// The one way into a new state, for calls and transitions alike. A next state of -1 means that no
// fade is running.
void Animator::startFade(LayerRun& run, int state, float seconds, float offset) {
    // A fade cut short leaves the object with whichever state showed more.
    if (run.next.state >= 0 && run.fadeElapsed * 2.0f >= run.fadeDuration) {
        // With 0.3 s of a 0.5 s fade done, the state being faded to becomes the one to leave; with
        // 0.2 s done it is dropped, and the old one stays.
        run.current = run.next;
    }
    // Fresh makes an event lying exactly at the offset count when the state is first advanced.
    run.next = {.state = state, .time = offset, .fresh = true};
    run.fadeElapsed = 0.0f;
    run.fadeDuration = seconds;
    if (seconds <= 0.0f) {
        // A fade without length ends here, so the new state is current before this call returns.
        run.current = run.next;
        run.next.state = -1;
    }
}

// The view refers to the name held by the controller, so it must not be kept beyond the
// controller's life.
std::string_view Animator::stateName(int layer, int state) const {
    if (state < 0) {
        return {};
    }
    return controller_->layers()[static_cast<size_t>(layer)]
        .states[static_cast<size_t>(state)]
        .name;
}

std::string_view Animator::currentStateName(int layer) const {
    const LayerRun* run = runAt(layer);
    return run ? stateName(layer, run->current.state) : std::string_view{};
}

// The time is not wrapped for looping states: 2.5 means halfway through the third run.
float Animator::normalizedTime(int layer) const {
    const LayerRun* run = runAt(layer);
    return run ? run->current.time : 0.0f;
}

bool Animator::isInTransition(int layer) const {
    const LayerRun* run = runAt(layer);
    return run && run->next.state >= 0;
}

std::string_view Animator::nextStateName(int layer) const {
    const LayerRun* run = runAt(layer);
    return run ? stateName(layer, run->next.state) : std::string_view{};
}

float Animator::transitionProgress(int layer) const {
    const LayerRun* run = runAt(layer);
    if (!run || run->next.state < 0) {
        return 0.0f;
    }
    return run->fadeDuration > 0.0f ? std::min(run->fadeElapsed / run->fadeDuration, 1.0f) : 1.0f;
}

float Animator::layerWeight(int layer) const {
    const LayerRun* run = runAt(layer);
    return run ? run->weight : 0.0f;
}

// The weight lasts until setController builds the layers again with the weights from the
// controller's data.
void Animator::setLayerWeight(int layer, float weight) {
    if (!runAt(layer)) {
        Log::warning("animator on \"" + gameObject().name() + "\" has no layer " +
                     std::to_string(layer));
        return;
    }
    runs_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Runs one frame. The order matters: binding comes first because the later steps look poses up by
// state index, and transitions come before the pose so that it shows a state changed this frame.
void Animator::advance(float seconds, bool pose) {
    if (!controller_) {
        return;
    }
    const uint64_t poseVersion = animation_->poses().version();
    if (!bound_ || poseVersion != boundPoseVersion_) {
        bindPoses();
    }
    fired_.clear();
    for (size_t i = 0; i < runs_.size(); ++i) {
        const Layer& layer = controller_->layers()[i];
        LayerRun& run = runs_[i];
        if (run.current.state < 0) {
            continue;
        }
        float before = 0.0f;
        advancePlay(i, run.current, seconds, before);
        // Both sides of a fade keep running, so both can fire events until the fade ends.
        if (run.next.state >= 0) {
            float ignored = 0.0f;
            advancePlay(i, run.next, seconds, ignored);
            run.fadeElapsed += seconds;
            if (run.fadeElapsed >= run.fadeDuration) {
                run.current = run.next;
                run.next.state = -1;
                // The state faded to has had its own time advanced already.
                before = run.current.time;
            }
        }
        // Tested again rather than joined to the branch above, so a fade that ended this frame can
        // lead straight into a transition. While a fade runs none is taken, and triggers wait in
        // values_.
        if (run.next.state < 0) {
            takeTransitions(layer, run, before);
        }
    }
    if (pose) {
        applyPoses();
    }
    // Receivers may swap the controller or switch the animator off, which would change the runs
    // and bones under the loops above, so they are called once those are done.
    fireEvents();
}

void Animator::advancePlay(size_t layer, Play& play, float seconds, float& before) {
    const auto state = static_cast<size_t>(play.state);
    const AnimatorState& data = controller_->layers()[layer].states[state];
    before = play.time;
    // Turns seconds into shares of the state's length: 0.5 s at speed 2 with length 4 adds 0.25.
    play.time += seconds * data.speed / data.length;
    firePassed(data.events, data, play, before);
    if (const auto& pose = boundStates_[layer][state].pose) {
        firePassed(pose->events(), data, play, before);
    }
    // Cleared only after both event lists were checked, so a mark at the start time counts in the
    // state's events and in the pose's.
    play.fresh = false;
}

void Animator::firePassed(const std::vector<AnimationEvent>& events, const AnimatorState& state,
                          const Play& play, float before) {
    for (const AnimationEvent& event : events) {
        const int count = passes(before, play.time, event.time, state.loop, play.fresh);
        for (int i = 0; i < count; ++i) {
            // A long frame can add the same event several times. The pointers stay good until the
            // events are sent: fireEvents holds on to the controller, and boundStates_ holds the
            // pose until the next binding.
            fired_.push_back({&event, &state});
        }
    }
}

// Every condition must hold, and a transition without conditions passes. Nothing is changed here,
// so a trigger is not used up when another condition fails.
bool Animator::conditionsHold(const Transition& transition) const {
    for (const AnimatorController::Condition& c : transition.conditions) {
        const float value = values_[static_cast<size_t>(c.parameter)];
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::Greater:
                holds = value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < c.threshold;
                break;
            case AnimatorConditionMode::True:
            case AnimatorConditionMode::Trigger:
                holds = value != 0.0f;
                break;
            case AnimatorConditionMode::False:
                holds = value == 0.0f;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Takes at most one transition per call, the first in the controller's order that fits. `before`
// is the current state's time at the start of the step; after a fade has just ended it equals the
// time now, so a looping state can pass no exit time in that frame.
void Animator::takeTransitions(const Layer& layer, LayerRun& run, float before) {
    const AnimatorState& current = layer.states[static_cast<size_t>(run.current.state)];
    // Transitions from any state come first, then the current state's own.
    for (const bool fromAny : {true, false}) {
        for (const Transition& t : layer.transitions) {
            // A transition from any state into the one already playing is left out; otherwise a
            // condition that stays true would restart that state again and again.
            if ((t.from == AnimatorController::kAnyState) != fromAny ||
                (!fromAny && t.from != run.current.state) ||
                (fromAny && t.to == run.current.state)) {
                continue;
            }
            if (t.hasExitTime) {
                // A looping state must cross the exit time in this very step: with 0.9, a step
                // from 0.85 to 0.95 counts, and the next chance comes at 1.9. A state that does
                // not loop may leave at any time from 0.9 on.
                const bool reached =
                    current.loop ? passes(before, run.current.time, t.exitTime, true, false) > 0
                                 : run.current.time >= t.exitTime;
                if (!reached) {
                    continue;
                }
            }
            if (!conditionsHold(t)) {
                continue;
            }
            // Triggers are used up only once the transition is certain, and just those this
            // transition asked for.
            for (const AnimatorController::Condition& c : t.conditions) {
                if (c.mode == AnimatorConditionMode::Trigger) {
                    values_[static_cast<size_t>(c.parameter)] = 0.0f;
                }
            }
            startFade(run, t.to, t.duration, t.offset);
            return;
        }
    }
}

// Puts the bones back as they were when bound and forgets them. The bone indices in boundStates_
// mean nothing after this until bindPoses fills them again.
void Animator::restoreRest() {
    for (const Bone& bone : bones_) {
        if (GameObject* object = bone.object.get()) {
            object->transform().setLocalRotation(bone.restRotation);
            object->transform().setLocalPosition(bone.restPosition);
        }
    }
    bones_.clear();
}

// Gives the bone's index, adding it on first use, so that states and layers moving the same child
// share one entry and blend on it. A path that finds no child gives -1 after a warning.
int Animator::boneFor(std::string_view path) {
    Transform* child = transform().find(path);
    if (!child) {
        Log::warning("animator on \"" + gameObject().name() + "\": there is no child \"" +
                     std::string(path) + "\" to animate");
        return -1;
    }
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].object.get() == &child->gameObject()) {
            return static_cast<int>(i);
        }
    }
    bones_.push_back({&child->gameObject(), child->localRotation(), child->localPosition()});
    return static_cast<int>(bones_.size() - 1);
}

void Animator::bindPoses() {
    // Must come before boneFor reads the placements: a bone still posed would have its pose taken
    // for its rest, and the offsets would pile up with each binding.
    restoreRest();
    const AnimationPoseLibrary& library = animation_->poses();
    // The lists of the last binding are refilled, not made anew: a
    // controller swapped in (a weapon drawn) or poses added to the library
    // (a first unit placed) then rebind without allocating, once the lists
    // have grown to the animator's largest controller.
    const std::vector<Layer>& layers = controller_->layers();
    boundStates_.resize(layers.size());
    for (size_t l = 0; l < layers.size(); ++l) {
        std::vector<BoundState>& states = boundStates_[l];
        states.resize(layers[l].states.size());
        for (size_t s = 0; s < states.size(); ++s) {
            const AnimatorState& state = layers[l].states[s];
            BoundState& bound = states[s];
            bound.pose.reset();
            bound.bones.clear();
            if (state.pose.empty()) {
                continue;
            }
            bound.pose = library.find(state.pose);
            if (!bound.pose) {
                Log::warning("animator on \"" + gameObject().name() + "\": state \"" + state.name +
                             "\" names the unknown pose \"" + state.pose + "\"");
                // The state still runs, with its own events and transitions, but moves no bones.
                continue;
            }
            for (const PoseChannel& channel : bound.pose->channels()) {
                // Missing children are stored as -1 rather than left out, because accumulate uses
                // the position in this list as the channel number.
                bound.bones.push_back(boneFor(channel.path));
            }
        }
    }
    layerBlend_.assign(bones_.size(), {});
    finalBlend_.assign(bones_.size(), {});
    // Room for a busy frame's events, so that frames allocate nothing.
    fired_.reserve(16);
    boundPoseVersion_ = library.version();
    bound_ = true;
}

void Animator::accumulate(const Layer& layer, size_t layerIndex, const Play& play, float weight) {
    const BoundState& bound = boundStates_[layerIndex][static_cast<size_t>(play.state)];
    if (weight <= 0.0f || !bound.pose) {
        return;
    }
    const AnimatorState& state = layer.states[static_cast<size_t>(play.state)];
    // A looping state at 2.25 is sampled at 0.25; one that does not loop holds its end from 1 on.
    const float t = state.loop ? play.time - std::floor(play.time) : std::min(play.time, 1.0f);
    for (size_t c = 0; c < bound.bones.size(); ++c) {
        if (bound.bones[c] < 0) {
            continue;
        }
        const AnimationPose::Offset offset = bound.pose->sample(c, t);
        Blend& blend = layerBlend_[static_cast<size_t>(bound.bones[c])];
        if (blend.weight <= 0.0f) {
            blend = {offset.rotation, offset.position, weight};
        } else {
            // Keeps a running weighted average. In a fade at 0.25, the old state enters with 0.75
            // and the new one then gets a share of 0.25 / 1. A bone moved by only one of them ends
            // with that weight alone, which tells applyPoses how much of it shows.
            const float share = weight / (blend.weight + weight);
            blend.rotation = glm::slerp(blend.rotation, offset.rotation, share);
            blend.position = glm::mix(blend.position, offset.position, share);
            blend.weight += weight;
        }
    }
}

void Animator::applyPoses() {
    if (bones_.empty()) {
        return;
    }
    std::fill(finalBlend_.begin(), finalBlend_.end(), Blend{});
    for (size_t i = 0; i < runs_.size(); ++i) {
        const LayerRun& run = runs_[i];
        if (run.current.state < 0 || run.weight <= 0.0f) {
            continue;
        }
        const Layer& layer = controller_->layers()[i];
        std::fill(layerBlend_.begin(), layerBlend_.end(), Blend{});
        const float fade = run.next.state >= 0 ? transitionProgress(static_cast<int>(i)) : 0.0f;
        accumulate(layer, i, run.current, 1.0f - fade);
        if (run.next.state >= 0) {
            accumulate(layer, i, run.next, fade);
        }
        // Each layer covers the ones before it on the bones it moves, by its
        // weight and by how much of it is showing.
        for (size_t b = 0; b < bones_.size(); ++b) {
            const Blend& layerPart = layerBlend_[b];
            if (layerPart.weight <= 0.0f) {
                continue;
            }
            // If the layer has weight 0.5 and only the state being left moves this bone, a fade at
            // 0.25 gives 0.75 * 0.5 = 0.375. The cap matters when two channels of a pose name the
            // same child and their weights add up to more than 1.
            const float share = std::min(layerPart.weight, 1.0f) * run.weight;
            Blend& result = finalBlend_[b];
            // A layer showing in full (the base layer always) covers what is
            // there: no blend to work out, which is most of a figure's cost.
            if (share >= 1.0f) {
                result.rotation = layerPart.rotation;
                result.position = layerPart.position;
                continue;
            }
            result.rotation = glm::slerp(result.rotation, layerPart.rotation, share);
            result.position = glm::mix(result.position, layerPart.position, share);
        }
    }
    for (size_t b = 0; b < bones_.size(); ++b) {
        if (GameObject* object = bones_[b].object.get()) {
            // Worked out from the rest placement each time, not from the last pose, so offsets do
            // not build up. The turn is applied in the bone's own rest axes, while the position
            // offset is added along its parent's axes.
            object->transform().setLocalRotation(bones_[b].restRotation * finalBlend_[b].rotation);
            object->transform().setLocalPosition(bones_[b].restPosition + finalBlend_[b].position);
        }
    }
}

void Animator::fireEvents() {
    if (fired_.empty()) {
        return;
    }
    // An event may swap the controller; the events already passed still
    // belong to the old one, which must live until they have run.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    // Checked before each event, so a receiver that switches the animator off stops the ones still
    // waiting.
    for (size_t i = 0; i < fired_.size() && isActiveAndEnabled(); ++i) {
        const FiredEvent fired = fired_[i];
        if (!gameObject().sendMessage(fired.event->operation, fired.event->argument)) {
            Log::warning("animation event \"" + fired.event->operation + "\" of state \"" +
                         fired.state->name + "\" on \"" + gameObject().name() +
                         "\" has no receiver");
        }
    }
    fired_.clear();
}

}  // namespace engine
