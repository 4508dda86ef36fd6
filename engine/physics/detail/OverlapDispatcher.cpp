#include "engine/physics/detail/OverlapDispatcher.h"

#include "engine/physics/detail/BulletOwner.h"
#include "engine/physics/detail/ShapeOverlap.h"

namespace engine {

namespace {

// How many pairs ahead of the one in hand each stage of a pair's memory is
// asked for: its proxies, then the objects they stand for, then their shapes.
constexpr int kProxiesAhead = 24;
constexpr int kObjectsAhead = 12;
constexpr int kShapesAhead = 4;
// Where in an object the line with its collision flags, which a pair's
// first look reads, lies past its placements. Only a hint to the cache: a
// Bullet laid out otherwise is merely slower.
constexpr size_t kObjectFlagsOffset = 192;

bool isTrigger(const btCollisionObject& object) {
    return !object.hasContactResponse();
}

// Calls `visit(shape, placement, child)` for each shape of `object`: the
// parts of a compound with their indices, or the one shape with -1.
template <class Visit>
void forEachPart(const btCollisionObject& object, Visit&& visit) {
    const btCollisionShape& shape = *object.getCollisionShape();
    const btTransform& placement = object.getWorldTransform();
    if (!shape.isCompound()) {
        visit(shape, placement, -1);
        return;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int child = 0; child < compound.getNumChildShapes(); ++child) {
        visit(*compound.getChildShape(child), placement * compound.getChildTransform(child),
              child);
    }
}

// Whether the overlap test knows every shape of `object`.
bool isKnown(const btCollisionObject& object) {
    const btCollisionShape& shape = *object.getCollisionShape();
    if (!shape.isCompound()) {
        return isOverlapTested(shape);
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int child = 0; child < compound.getNumChildShapes(); ++child) {
        if (!isOverlapTested(*compound.getChildShape(child))) {
            return false;
        }
    }
    return true;
}

}  // namespace

OverlapDispatcher::OverlapDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    setNearCallback(&OverlapDispatcher::nearCallback);
}

// Bullet's own walk of the pairs, with the memory of the pairs a few ahead
// asked for early: a melee's pairs are tens of thousands, each reaching
// into two proxies, two objects and their shapes scattered over the heap,
// and waiting for those was most of the time of their narrow phase.
void OverlapDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairCache,
                                                  const btDispatcherInfo& dispatchInfo,
                                                  btDispatcher*) {
    overlaps_.clear();
    btBroadphasePairArray& pairs = pairCache->getOverlappingPairArray();
    const int count = pairs.size();
    const auto objectOf = [](const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject);
    };
    for (int i = 0; i < count; ++i) {
        if (i + kProxiesAhead < count) {
            __builtin_prefetch(pairs[i + kProxiesAhead].m_pProxy0);
            __builtin_prefetch(pairs[i + kProxiesAhead].m_pProxy1);
        }
        if (i + kObjectsAhead < count) {
            for (const btBroadphaseProxy* proxy :
                 {pairs[i + kObjectsAhead].m_pProxy0, pairs[i + kObjectsAhead].m_pProxy1}) {
                const btCollisionObject* object = objectOf(proxy);
                __builtin_prefetch(object);
                __builtin_prefetch(reinterpret_cast<const char*>(object) + kObjectFlagsOffset);
            }
        }
        if (i + kShapesAhead < count) {
            __builtin_prefetch(objectOf(pairs[i + kShapesAhead].m_pProxy0)->getCollisionShape());
            __builtin_prefetch(objectOf(pairs[i + kShapesAhead].m_pProxy1)->getCollisionShape());
        }
        nearCallback(pairs[i], *this, dispatchInfo);
    }
}

void OverlapDispatcher::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& dispatchInfo) {
    const auto& object0 = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& object1 = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    auto& self = static_cast<OverlapDispatcher&>(dispatcher);
    // A pair that has Bullet's narrow phase (a trigger meeting a mesh) keeps
    // it, so that its manifold forgets the points of shapes that parted.
    if ((isTrigger(object0) || isTrigger(object1)) && !pair.m_algorithm) {
        // The broadphase drops pairs whose bounds parted only a few at a
        // time; their shapes are apart too.
        if (!TestAabbAgainstAabb2(pair.m_pProxy0->m_aabbMin, pair.m_pProxy0->m_aabbMax,
                                  pair.m_pProxy1->m_aabbMin, pair.m_pProxy1->m_aabbMax) ||
            !self.needsCollision(&object0, &object1) || self.recordTriggerPair(object0, object1)) {
            return;
        }
    }
    defaultNearCallback(pair, dispatcher, dispatchInfo);
}

bool OverlapDispatcher::recordTriggerPair(const btCollisionObject& object0,
                                          const btCollisionObject& object1) {
    if (!isKnown(object0) || !isKnown(object1)) {
        return false;
    }
    forEachPart(object0, [&](const btCollisionShape& shape0, const btTransform& placement0,
                             int child0) {
        forEachPart(object1, [&](const btCollisionShape& shape1, const btTransform& placement1,
                                 int child1) {
            if (!shapesOverlap(shape0, placement0, shape1, placement1)) {
                return;
            }
            overlaps_.push_back({colliderIdOf(object0, child0), colliderIdOf(object1, child1)});
        });
    });
    return true;
}

}  // namespace engine
