#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // fmod of a value a hair below zero can land exactly on 360, and of
    // -0 gives -0.
    return wrapped >= 360.0f || wrapped == 0.0f ? 0.0f : wrapped;
}

}  // namespace

Quat quatFromEuler(const Vec3& eulerDegrees) {
    const Vec3 radians = glm::radians(eulerDegrees);
    const Quat roll = glm::angleAxis(radians.z, kVec3Forward);
    const Quat pitch = glm::angleAxis(radians.x, kVec3Right);
    const Quat yaw = glm::angleAxis(radians.y, kVec3Up);
    // q1 * q2 applies q2 first: roll, then pitch, then yaw.
    return yaw * pitch * roll;
}

Vec3 eulerFromQuat(const Quat& rotation) {
    const Quat q = glm::normalize(rotation);
    // Entries mRC of the rotation matrix R = Ry * Rx * Rz, with c and s the
    // cosines and sines of pitch (x), yaw (y) and roll (z):
    //   m12 = -sx, m02 = sy*cx, m22 = cy*cx, m10 = cx*sz, m11 = cx*cz.
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float cosPitch = std::sqrt(m02 * m02 + m22 * m22);
    const float pitch = std::atan2(-m12, cosPitch);
    // Straight up or down, yaw and roll turn about the same axis, and the
    // roll entries are mostly rounding noise: the whole turn goes to yaw.
    const float roll = cosPitch > 1e-5f ? std::atan2(m10, m11) : 0.0f;
    // Yaw from entries that do not carry the factor cos(pitch), so it stays
    // exact near the poles: m00*cz - m01*sz = cy and m21*sz - m20*cz = sy.
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m01 = 2.0f * (q.x * q.y - q.w * q.z);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float m21 = 2.0f * (q.y * q.z + q.w * q.x);
    const float sinRoll = std::sin(roll);
    const float cosRoll = std::cos(roll);
    const float yaw = std::atan2(m21 * sinRoll - m20 * cosRoll, m00 * cosRoll - m01 * sinRoll);
    return {wrapDegrees(glm::degrees(pitch)), wrapDegrees(glm::degrees(yaw)),
            wrapDegrees(glm::degrees(roll))};
}

Quat quatFromAxisAngle(const Vec3& axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat quatLookRotation(const Vec3& forward, const Vec3& up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) {
        return Quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const Vec3 f = forward / length;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // `up` is parallel to `forward`: any perpendicular will do.
        r = glm::cross(std::abs(f.y) < 0.9f ? kVec3Up : kVec3Right, f);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    // Columns are the rotated right, up and forward axes.
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

}  // namespace engine
