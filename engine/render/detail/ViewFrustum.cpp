#include "engine/render/detail/ViewFrustum.h"

#include <glm/geometric.hpp>

namespace engine {

ViewFrustum::ViewFrustum(const glm::mat4& viewProjection) {
    // A point is inside when -w <= x, y, z <= w in clip space; each of those
    // six inequalities is a plane in world space made of the matrix's rows.
    const glm::mat4 rows = glm::transpose(viewProjection);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (glm::vec4& plane : planes_) {
        plane /= glm::length(glm::vec3(plane));
    }
}

bool ViewFrustum::mayShowSphere(const Vec3& centre, float radius) const {
    for (const glm::vec4& plane : planes_) {
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
