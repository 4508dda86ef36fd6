#pragma once

class btCollisionShape;
class btTransform;

namespace engine {

// What a trigger's overlap test can tell of two placed shapes.
enum class Overlap { Apart, Overlapping, Unknown };

// Whether two shapes share some volume, for trigger volumes, which need to
// know that they overlap a collider and never where. Boxes, spheres and
// capsules are tested exactly; shapes touching only on their surfaces are
// apart. Any other shape (meshes, compounds) is Unknown.
Overlap shapesOverlap(const btCollisionShape& shapeA, const btTransform& placementA,
                      const btCollisionShape& shapeB, const btTransform& placementB);

}  // namespace engine
