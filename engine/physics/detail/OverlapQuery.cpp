#include "engine/physics/detail/OverlapQuery.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletOwner.h"
#include "engine/physics/detail/ShapeOverlap.h"

namespace engine {

namespace {

// Whether Bullet's own narrow phase finds the two objects' shapes inside
// each other, for shapes the overlap test does not know (meshes): only
// points inside count, as for a trigger's manifold.
struct Penetration : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() < 0.0f) {
            inside = true;
        }
        return 0.0f;
    }
    bool inside = false;
};

// Collects the parts of the solid objects whose bounds meet the box's and
// whose shapes share some volume with it.
struct Collect : btDbvt::ICollide {
    Collect(btCollisionWorld& world, const btBoxShape& box, const btTransform& placement,
            int32_t layerMask, std::vector<Collider*>& found)
        : world_(world), box_(box), placement_(placement), layerMask_(layerMask), found_(found) {}

    void Process(const btDbvtNode* leaf) override {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        // A trigger's (and a body's with no shape) group is 0, so it never
        // matches a mask; the flag check keeps them out whatever the mask.
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if ((proxy->m_collisionFilterGroup & layerMask_) == 0 || !object->hasContactResponse()) {
            return;
        }
        const btCollisionShape& shape = *object->getCollisionShape();
        if (!shape.isCompound()) {
            addIfInside(*object, shape, object->getWorldTransform(), -1);
            return;
        }
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        for (int child = 0; child < compound.getNumChildShapes(); ++child) {
            addIfInside(*object, *compound.getChildShape(child),
                        object->getWorldTransform() * compound.getChildTransform(child), child);
        }
    }

    void addIfInside(btCollisionObject& object, const btCollisionShape& shape,
                     const btTransform& at, int child) {
        const bool inside = isOverlapTested(shape) ? shapesOverlap(box_, placement_, shape, at)
                                                   : penetrates(object);
        if (!inside) {
            return;
        }
        if (Collider* collider = colliderOf(object, child)) {
            found_.push_back(collider);
        }
    }

    bool penetrates(btCollisionObject& object) {
        btCollisionObject probe;
        probe.setCollisionShape(const_cast<btBoxShape*>(&box_));
        probe.setWorldTransform(placement_);
        Penetration result;
        world_.contactPairTest(&probe, &object, result);
        return result.inside;
    }

    btCollisionWorld& world_;
    const btBoxShape& box_;
    const btTransform& placement_;
    int32_t layerMask_;
    std::vector<Collider*>& found_;
};

}  // namespace

void OverlapQuery::box(btCollisionWorld& world, const btTransform& placement, const btVector3& half,
                       int32_t layerMask, std::vector<Collider*>& found) {
    found.clear();
    const btBoxShape box(half);
    btVector3 low;
    btVector3 high;
    box.getAabb(placement, low, high);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(low, high);
    Collect collect(world, box, placement, layerMask, found);
    auto& broadphase = static_cast<btDbvtBroadphase&>(*world.getBroadphase());
    // The moving objects' tree, then the fixed ones'.
    for (const btDbvt& tree : broadphase.m_sets) {
        tree.collideTVNoStackAlloc(tree.m_root, bounds, stack_, collect);
    }
    std::sort(found.begin(), found.end(), [](const Collider* left, const Collider* right) {
        return left->id().index < right->id().index;
    });
}

}  // namespace engine
