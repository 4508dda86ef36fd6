#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

namespace engine {

class Collider;

// The physics world's box query: which solid colliders share some volume
// with a box, found through the broadphase's trees and tested shape against
// shape, with nothing added to the world. Its walk of the trees keeps its
// stack between queries, so a warm query allocates nothing.
class OverlapQuery {
public:
    // Fills `found` with the colliders on a layer in `layerMask` that the box
    // of `half` extents at `placement` overlaps, triggers left out, ordered
    // by their ids' indices.
    void box(btCollisionWorld& world, const btTransform& placement, const btVector3& half,
             int32_t layerMask, std::vector<Collider*>& found);

private:
    btAlignedObjectArray<const btDbvtNode*> stack_;
};

}  // namespace engine
