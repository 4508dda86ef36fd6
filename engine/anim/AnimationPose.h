#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// How a pose channel moves between its two ends over the state's normalised
// time t (0 to 1): Hold stays at `from`, Ramp eases from `from` to `to`,
// Swing goes out to `to` and back, Cycle swings between them `cycles` times.
enum class PoseCurve : int32_t { Hold, Ramp, Swing, Cycle };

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
};

// A named procedural pose: what the child transforms of an animated object
// do while a state that names it plays.
class AnimationPose {
public:
    struct Offset {
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vec3 position{0.0f};
    };

    AnimationPose(std::string name, std::vector<PoseChannel> channels);

    const std::string& name() const { return name_; }
    const std::vector<PoseChannel>& channels() const { return channels_; }
    // Offset of channel `channel` at normalised time `t`.
    Offset sample(size_t channel, float t) const;

private:
    std::string name_;
    std::vector<PoseChannel> channels_;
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
