#pragma once

#include "engine/core/Math.h"

namespace engine {

// An upright capsule along the object's Y axis, as the capsule collider and
// the character controller take it: `height` from end to end (caps included,
// never less than the diameter) and `radius`, around `center`. A negative
// measure counts as its size.
struct Capsule {
    float radius = 0.5f;
    float height = 2.0f;
    Vec3 center{0.0f};
};

}  // namespace engine
