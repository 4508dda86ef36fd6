#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The game's vector types. The world is left-handed: +X right, +Y up,
// +Z forward; units are metres and angles in game code are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
// Red, green, blue and alpha, each 0 to 1.
using Color = glm::vec4;

inline constexpr Vec3 kVec3Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kVec3Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kVec3Forward{0.0f, 0.0f, 1.0f};

// Rotations in the game's convention: Euler angles in degrees, applied Z
// (roll), then X (pitch, positive looks down), then Y (yaw, positive turns
// right).
Quat quatFromEuler(const Vec3& eulerDegrees);
// Euler angles of `rotation`, each in [0, 360), as the inverse of quatFromEuler.
Vec3 eulerFromQuat(const Quat& rotation);
// Rotation by `degrees` about `axis` (any length but zero); positive turns
// +Z towards +X about +Y.
Quat quatFromAxisAngle(const Vec3& axis, float degrees);
// Rotation whose forward is `forward` and whose up is as close to `up` as it
// can be; identity when `forward` is zero.
Quat quatLookRotation(const Vec3& forward, const Vec3& up = kVec3Up);

}  // namespace engine
