#include "engine/physics/BoxCollider.h"

#include <array>
#include <glm/common.hpp>

#include "engine/physics/detail/BulletMath.h"

namespace engine {

BoxCollider::BoxCollider(const Vec3& size, const Vec3& center)
    : size_(glm::abs(size)), center_(center) {}

void BoxCollider::setSize(const Vec3& size) {
    size_ = glm::abs(size);
    shapeChanged();
}

void BoxCollider::setCenter(const Vec3& center) {
    center_ = center;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const Vec3& scale) {
    return std::make_unique<btBoxShape>(toBullet(0.5f * size_ * scale));
}

void BoxCollider::appendLocalTriangles(std::vector<Vec3>& vertices,
                                       std::vector<uint32_t>& indices) const {
    const auto first = static_cast<uint32_t>(vertices.size());
    const Vec3 half = 0.5f * size_;
    // Corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z.
    for (uint32_t corner = 0; corner < 8; ++corner) {
        vertices.push_back(center_ + Vec3((corner & 1) ? half.x : -half.x,
                                          (corner & 2) ? half.y : -half.y,
                                          (corner & 4) ? half.z : -half.z));
    }
    // Two triangles a face, each with cross(b - a, c - a) pointing outwards.
    static constexpr std::array<uint32_t, 36> kFaces = {
        0, 4, 6, 0, 6, 2,  // -x
        1, 3, 7, 1, 7, 5,  // +x
        0, 1, 5, 0, 5, 4,  // -y
        2, 6, 7, 2, 7, 3,  // +y
        0, 2, 3, 0, 3, 1,  // -z
        4, 5, 7, 4, 7, 6,  // +z
    };
    for (uint32_t index : kFaces) {
        indices.push_back(first + index);
    }
}

}  // namespace engine
