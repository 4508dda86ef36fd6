#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace engine {

// What the shadow map covers: the sphere round the nearest part of the
// camera's view, seen along the sun. The sphere's size does not change as
// the camera turns, and its middle moves by whole texels of the map, so the
// shadows' edges stay where they are while the camera turns and moves.
class ShadowFit {
public:
    // The part of the view up to `distance` metres ahead of a camera at
    // `eye` looking along `forward` (of unit length) with a vertical field
    // of `fieldOfView` radians and `aspect` width over height, for a map of
    // `mapSize` texels a side lit along `sunDirection` (of unit length).
    ShadowFit(const Vec3& eye, const Vec3& forward, float fieldOfView, float aspect, float distance,
              const Vec3& sunDirection, int mapSize);

    // World to the map's clip space: x and y across the map, z its depth.
    const glm::mat4& viewProjection() const { return viewProjection_; }
    // World to the map's texture coordinates and depth, each 0 to 1.
    glm::mat4 textureMatrix() const;
    // False when a sphere can neither be seen in the covered part nor throw
    // a shadow into it.
    bool mayCast(const Vec3& centre, float radius) const;
    float radius() const { return radius_; }
    const Vec3& eye() const { return eye_; }

private:
    Vec3 eye_;
    Vec3 right_;
    Vec3 up_;
    Vec3 along_;
    // The covered sphere's middle along right_, up_ and along_.
    Vec3 middle_;
    float radius_;
    glm::mat4 viewProjection_;
};

}  // namespace engine
