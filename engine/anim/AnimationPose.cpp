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
            return 0.5f -
                   0.5f * std::cos(glm::two_pi<float>() * (channel.cycles * t + channel.phase));
    }
    return 0.0f;
}

}  // namespace

AnimationPose::AnimationPose(std::string name, std::vector<PoseChannel> channels)
    : name_(std::move(name)), channels_(std::move(channels)) {
    arcs_.reserve(channels_.size());
    for (const PoseChannel& channel : channels_) {
        Arc arc{.from = quatFromEuler(channel.rotationFrom),
                .to = quatFromEuler(channel.rotationTo)};
        // As glm::slerp goes: the short way round, and straight between
        // ends too close for the sine to divide by.
        float cosAngle = glm::dot(arc.from, arc.to);
        if (cosAngle < 0.0f) {
            arc.to = -arc.to;
            cosAngle = -cosAngle;
        }
        arc.straight = cosAngle > 1.0f - glm::epsilon<float>();
        arc.angle = std::acos(cosAngle);
        arc.sinAngle = std::sin(arc.angle);
        arcs_.push_back(arc);
    }
}

AnimationPose::Offset AnimationPose::sample(size_t channel, float t) const {
    const PoseChannel& c = channels_[channel];
    const float w = curveWeight(c, t);
    const Arc& arc = arcs_[channel];
    const Quat rotation =
        arc.straight
            ? Quat(glm::mix(arc.from.w, arc.to.w, w), glm::mix(arc.from.x, arc.to.x, w),
                   glm::mix(arc.from.y, arc.to.y, w), glm::mix(arc.from.z, arc.to.z, w))
            : (std::sin((1.0f - w) * arc.angle) * arc.from + std::sin(w * arc.angle) * arc.to) /
                  arc.sinAngle;
    return {rotation, glm::mix(c.positionFrom, c.positionTo, w)};
}

}  // namespace engine
