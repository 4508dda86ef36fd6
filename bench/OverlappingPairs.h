// bench-fight's measure of a heap: pairs of units whose bodies (upright
// circles on the floor) overlap by more than a tenth of the smaller radius.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Math.h"

namespace bench {

struct UnitBody {
    engine::Vec3 at;
    float radius;
};

// Every pair is looked at: for counting at the end of a run, not in a frame.
inline int overlappingPairs(std::span<const UnitBody> bodies) {
    int pairs = 0;
    for (size_t a = 0; a < bodies.size(); ++a) {
        for (size_t b = a + 1; b < bodies.size(); ++b) {
            const engine::Vec3 gap = bodies[a].at - bodies[b].at;
            const float overlap = bodies[a].radius + bodies[b].radius - std::hypot(gap.x, gap.z);
            pairs += overlap > 0.1f * std::min(bodies[a].radius, bodies[b].radius) ? 1 : 0;
        }
    }
    return pairs;
}

}  // namespace bench
