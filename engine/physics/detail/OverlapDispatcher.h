#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

#include "engine/scene/EngineObject.h"

namespace engine {

// Bullet's dispatcher with a narrow phase of its own for trigger pairs. A
// trigger hears that it overlaps a collider, never where, so each such pair
// is tested shape against shape and written down, with no contact manifold
// built, kept up or read back. Pairs of shapes the test does not know
// (meshes) take Bullet's usual path, and their manifolds tell instead.
class OverlapDispatcher : public btCollisionDispatcher {
public:
    // Two colliders whose shapes overlap, one of them a trigger (a default
    // id for a part that is no collider of ours).
    struct TriggerOverlap {
        ObjectId a;
        ObjectId b;
    };

    explicit OverlapDispatcher(btCollisionConfiguration* configuration);

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairCache,
                                   const btDispatcherInfo& dispatchInfo,
                                   btDispatcher* dispatcher) override;

    // The overlaps that the last dispatch found, in the pair cache's order.
    const std::vector<TriggerOverlap>& triggerOverlaps() const { return overlaps_; }

private:
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& dispatchInfo);
    // False when a shape of the pair is beyond the overlap test.
    bool recordTriggerPair(const btCollisionObject& object0, const btCollisionObject& object1);

    std::vector<TriggerOverlap> overlaps_;
};

}  // namespace engine
