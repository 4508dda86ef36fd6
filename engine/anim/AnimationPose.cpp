/*
 * Turns a pose channel and a normalised time into a rotation and a position offset. The
 * constructor trims the key lists to matching lengths and works out one arc per channel, in
 * channel order, so that sampling can use one index for both lists. Sampling then goes one of two
 * ways: a channel with the Keys curve blends between the two keys around the time, and the other
 * curves reduce the time to one weight between the channel's two ends.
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
            // Smoothstep, which starts and ends with no speed: t = 0.25 gives 0.0625 * 2.5, about
            // 0.16, and t = 0.5 gives 0.5.
            return x * x * (3.0f - 2.0f * x);
        }
        case PoseCurve::Swing:
            return std::sin(glm::pi<float>() * std::clamp(t, 0.0f, 1.0f));
        case PoseCurve::Cycle:
            // Needs no clamp, since the cosine repeats. With one cycle and no phase the weight is
            // 0 at t = 0, 1 at t = 0.5 and 0 again at t = 1.
            return 0.5f -
                   0.5f * std::cos(glm::two_pi<float>() * (channel.cycles * t + channel.phase));
        case PoseCurve::Keys:
            return 0.0f;
    }
    return 0.0f;
}

// The key before `t` and how far towards the next one `t` is.
std::pair<size_t, float> between(const std::vector<float>& times, float t) {
    if (times.size() < 2 || t <= times.front()) {
        return {0, 0.0f};
    }
    if (t >= times.back()) {
        // Names the last pair with a full share, not the last key alone, because the caller also
        // reads the key after the one returned.
        return {times.size() - 2, 1.0f};
    }
    // The first time later than t. For times 0, 0.5, 1 and t = 0.75 this is index 2, so the result
    // is key 1 with a share of 0.5.
    const size_t next =
        static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    const float span = times[next] - times[next - 1];
    return {next - 1, span > 0.0f ? (t - times[next - 1]) / span : 1.0f};
}

AnimationPose::Offset sampleKeys(const PoseChannel& c, float t) {
    AnimationPose::Offset offset;
    if (c.rotationKeys.size() == 1) {
        offset.rotation = c.rotationKeys.front();
    } else if (!c.rotationKeys.empty()) {
        const auto [key, share] = between(c.rotationTimes, t);
        offset.rotation = glm::slerp(c.rotationKeys[key], c.rotationKeys[key + 1], share);
    }
    if (c.positionKeys.size() == 1) {
        offset.position = c.positionKeys.front();
    } else if (!c.positionKeys.empty()) {
        const auto [key, share] = between(c.positionTimes, t);
        offset.position = glm::mix(c.positionKeys[key], c.positionKeys[key + 1], share);
    }
    return offset;
}

}  // namespace

AnimationPose::AnimationPose(std::string name, std::vector<PoseChannel> channels,
                             std::vector<AnimationEvent> events)
    : name_(std::move(name)), channels_(std::move(channels)), events_(std::move(events)) {
    arcs_.reserve(channels_.size());
    for (PoseChannel& keyed : channels_) {
        // A key without its time, or a time without its key, is dropped.
        keyed.rotationTimes.resize(std::min(keyed.rotationTimes.size(), keyed.rotationKeys.size()));
        keyed.rotationKeys.resize(keyed.rotationTimes.size());
        keyed.positionTimes.resize(std::min(keyed.positionTimes.size(), keyed.positionKeys.size()));
        keyed.positionKeys.resize(keyed.positionTimes.size());
    }
    for (const PoseChannel& channel : channels_) {
        Arc arc{.from = quatFromEuler(channel.rotationFrom),
                .to = quatFromEuler(channel.rotationTo)};
        // As glm::slerp goes: the short way round, and straight between
        // ends too close for the sine to divide by.
        float cosAngle = glm::dot(arc.from, arc.to);
        if (cosAngle < 0.0f) {
            // A quaternion and its negative are the same rotation, so the flip changes only the
            // way round.
            arc.to = -arc.to;
            cosAngle = -cosAngle;
        }
        arc.straight = cosAngle > 1.0f - glm::epsilon<float>();
        // Rounding can lift the cosine above 1 and make this NaN; such an arc is marked straight,
        // and sampling then reads neither the angle nor the sine.
        arc.angle = std::acos(cosAngle);
        arc.sinAngle = std::sin(arc.angle);
        arcs_.push_back(arc);
    }
}

AnimationPose::Offset AnimationPose::sample(size_t channel, float t) const {
    const PoseChannel& c = channels_[channel];
    if (c.curve == PoseCurve::Keys) {
        return sampleKeys(c, t);
    }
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
