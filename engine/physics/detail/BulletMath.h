// The one place where the game's vectors and rotations meet Bullet's. Bullet's
// math has no handedness of its own, so positions map one to one; only the
// quaternion's component order differs (glm keeps w first, Bullet last).
// Included by the physics sources only: Bullet stays out of the public headers.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace engine {

inline btVector3 toBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform toBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}

inline Vec3 toGame(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat toGame(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace engine
