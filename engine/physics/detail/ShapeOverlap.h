#pragma once

class btCollisionShape;
class btTransform;

namespace engine {

// Whether shapesOverlap knows the shape: boxes, spheres and capsules.
bool isOverlapTested(const btCollisionShape& shape);

// Whether two shapes share some volume, for trigger volumes, which need to
// know that they overlap a collider and never where. Exact; shapes touching
// only on their surfaces are apart. Both shapes must be ones it knows.
bool shapesOverlap(const btCollisionShape& shapeA, const btTransform& placementA,
                      const btCollisionShape& shapeB, const btTransform& placementB);

}  // namespace engine
