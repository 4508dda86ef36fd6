#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Math.h"

namespace engine {

// The six planes of what a camera sees, taken from its view-projection
// matrix, to leave out of a frame what lies wholly outside the picture.
class ViewFrustum {
public:
    explicit ViewFrustum(const glm::mat4& viewProjection);

    // False only when the sphere lies wholly outside one of the planes; a
    // sphere near a corner may pass though it is not seen, which costs a
    // draw and never a missing piece.
    bool mayShowSphere(const Vec3& centre, float radius) const;

private:
    // Each plane as (normal, distance) with its normal of unit length,
    // pointing into the frustum.
    std::array<glm::vec4, 6> planes_;
};

}  // namespace engine
