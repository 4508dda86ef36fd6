/*
 * Turns the channels of a pose into offsets at a given normalised time. The constructor converts
 * the Euler ends to quaternions once; sample then only weighs the two ends by the channel's curve
 * and blends them.
 */
#include "engine/anim/AnimationPose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <utility>

namespace engine {
namespace {

float curveWeight(const PoseChannel& channel, float t) {
    switch (channel.curve) {
        case PoseCurve::Hold:
            return 0.0f;
        case PoseCurve::Ramp: {
            const float x = std::clamp(t, 0.0f, 1.0f);
            return x * x * (3.0f - 2.0f * x);
        }
        case PoseCurve::Swing:
            return std::sin(glm::pi<float>() * std::clamp(t, 0.0f, 1.0f));
        case PoseCurve::Cycle:
            // Goes from 0 to 1 and back in each cycle, without clamping t; with phase 0.25 the
            // weight at t = 0 is already 0.5.
            return 0.5f -
                   0.5f * std::cos(glm::two_pi<float>() * (channel.cycles * t + channel.phase));
    }
    return 0.0f;
}

}  // namespace

AnimationPose::AnimationPose(std::string name, std::vector<PoseChannel> channels)
    : name_(std::move(name)), channels_(std::move(channels)) {
    rotationsFrom_.reserve(channels_.size());
    rotationsTo_.reserve(channels_.size());
    for (const PoseChannel& channel : channels_) {
        rotationsFrom_.push_back(quatFromEuler(channel.rotationFrom));
        rotationsTo_.push_back(quatFromEuler(channel.rotationTo));
    }
}

AnimationPose::Offset AnimationPose::sample(size_t channel, float t) const {
    // There is no range check: the index must be below channels().size().
    const PoseChannel& c = channels_[channel];
    const float w = curveWeight(c, t);
    return {glm::slerp(rotationsFrom_[channel], rotationsTo_[channel], w),
            glm::mix(c.positionFrom, c.positionTo, w)};
}

}  // namespace engine
