#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Math.h"

namespace engine {

// How a pose channel moves between its two ends over the state's normalised
// time t (0 to 1): Hold stays at `from`, Ramp eases from `from` to `to`,
// Swing goes out to `to` and back, Cycle swings between them `cycles` times;
// Keys goes through its keys instead, as a clip read from a model does.
enum class PoseCurve : int32_t { Hold, Ramp, Swing, Cycle, Keys };

// The motion of one child transform in a pose, as offsets from its rest
// placement: rotations as Euler angles in degrees, positions in metres.
struct PoseChannel {
    // Path below the animated object, e.g. "Body/LeftLeg".
    std::string path{};
    PoseCurve curve = PoseCurve::Hold;
    Vec3 rotationFrom{0.0f};
    Vec3 rotationTo{0.0f};
    Vec3 positionFrom{0.0f};
    Vec3 positionTo{0.0f};
    float cycles = 1.0f;
    // Share of a cycle the Cycle curve starts at, so limbs can swing in turn.
    float phase = 0.0f;
    // The Keys curve's offsets at rising normalised times, blended straight
    // between keys and held before the first and after the last; a channel
    // without keys of one kind leaves that kind at rest.
    std::vector<float> rotationTimes{};
    std::vector<Quat> rotationKeys{};
    std::vector<float> positionTimes{};
    std::vector<Vec3> positionKeys{};
};

// A named pose: what the child transforms of an animated object do while a
// state that names it plays, and the calls it makes at its normalised times
// (a clip's own events, whichever state plays it).
class AnimationPose {
public:
    struct Offset {
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vec3 position{0.0f};
    };

    AnimationPose(std::string name, std::vector<PoseChannel> channels,
                  std::vector<AnimationEvent> events = {});

    const std::string& name() const { return name_; }
    const std::vector<PoseChannel>& channels() const { return channels_; }
    const std::vector<AnimationEvent>& events() const { return events_; }
    // Offset of channel `channel` at normalised time `t`.
    Offset sample(size_t channel, float t) const;

private:
    std::string name_;
    std::vector<PoseChannel> channels_;
    std::vector<AnimationEvent> events_;
    // A channel's turn from one end to the other, as a spherical blend
    // needs it, worked out once: the ends as quaternions (`to` on the short
    // way round), the angle between them and its sine; near ends blend
    // straight.
    struct Arc {
        Quat from;
        Quat to;
        float angle = 0.0f;
        float sinAngle = 0.0f;
        bool straight = false;
    };
    std::vector<Arc> arcs_;
};

}  // namespace engine
