#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletAccess.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/BulletOwner.h"
#include "engine/physics/detail/ContactEvents.h"
#include "engine/physics/detail/OverlapDispatcher.h"
#include "engine/physics/detail/OverlapQuery.h"

namespace engine {

namespace {

constexpr float kGravity = -9.81f;

bool isTrigger(const btCollisionObject& object) {
    return !object.hasContactResponse();
}
bool isDynamic(const btCollisionObject& object) {
    return !object.isStaticOrKinematicObject();
}

// Pairs worth the narrow phase: a dynamic body with anything, and a trigger
// with a solid that moves or with fixed geometry when the trigger moves.
// Fixed geometry never meets fixed geometry, and two triggers never meet:
// no volume listens for another (a crowd of units with contact volumes would
// otherwise pair every neighbour twice over). Nor do two parts of one object.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override {
        const auto& a = *static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto& b = *static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        if (isDynamic(a) || isDynamic(b)) {
            return true;
        }
        const bool trigger = isTrigger(a) || isTrigger(b);
        if (!trigger || (isTrigger(a) && isTrigger(b)) ||
            (a.isStaticObject() && b.isStaticObject())) {
            return false;
        }
        return gameObjectOf(a) != gameObjectOf(b);
    }
};

// Ray filtering rides on the broadphase groups: a solid collider's group is
// the bit of its layer, a trigger's is 0, so a layer mask is the ray's mask.
template <class Callback>
struct LayerRay : Callback {
    LayerRay(const btVector3& from, const btVector3& to, int32_t layerMask) : Callback(from, to) {
        this->m_collisionFilterMask = layerMask;
    }
};

// For a body's compound shape, the part that was hit; -1 for a single shape.
int partHit(const btCollisionWorld::LocalRayResult& result) {
    return result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
}

struct ClosestHit : LayerRay<btCollisionWorld::ClosestRayResultCallback> {
    using LayerRay::LayerRay;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        child = partHit(result);
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    int child = -1;
};

struct AllHits : LayerRay<btCollisionWorld::AllHitsRayResultCallback> {
    using LayerRay::LayerRay;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        children.push_back(partHit(result));
        return AllHitsRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    btAlignedObjectArray<int> children;
};

// The ray's unit direction and length, or none (with a log line) for a ray
// that cannot be cast.
std::optional<std::pair<Vec3, float>> checkRay(const Vec3& direction, float maxDistance) {
    const float length = glm::length(direction);
    if (!(length > 1e-6f) || !std::isfinite(length)) {
        Log::warning("a ray cast needs a direction of some length; nothing is hit");
        return std::nullopt;
    }
    if (!(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    return std::pair{direction / length, std::min(maxDistance, PhysicsWorld::kMaxRayDistance)};
}

// Every pair's collision algorithm and manifold come from Bullet's pools;
// once a pool is full each new pair goes to the heap. Large enough for a
// packed melee of a thousand units with their neighbours, so that units
// meeting new neighbours allocate nothing.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 16384;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 16384;
    return info;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(poolSizes())),
      dispatcher_(std::make_unique<OverlapDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      pairFilter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())),
      contacts_(std::make_unique<ContactEvents>()),
      overlaps_(std::make_unique<OverlapQuery>()) {
    world_->setGravity(btVector3(0.0f, kGravity, 0.0f));
    world_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    // Fixed geometry sleeps and is updated only when it moves.
    world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    assert(standalone_.empty() && bodies_.empty() &&
           "colliders and bodies leave before the physics world");
}

Vec3 PhysicsWorld::gravity() const {
    return toGame(world_->getGravity());
}

void PhysicsWorld::setGravity(const Vec3& gravity) {
    world_->setGravity(toBullet(gravity));
    for (Rigidbody* body : bodies_) {
        body->applySettings();
    }
}

int PhysicsWorld::objectCount() const {
    return world_->getNumCollisionObjects();
}

size_t PhysicsWorld::touchingPairCount() const {
    return contacts_->pairCount();
}

btDiscreteDynamicsWorld& bulletWorld(const PhysicsWorld& physics) {
    return *physics.world_;
}

// --- ray casts -------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, int32_t layerMask) const {
    const auto ray = checkRay(direction, maxDistance);
    if (!ray) {
        return std::nullopt;
    }
    const auto [unit, length] = *ray;
    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + unit * length);
    ClosestHit result(from, to, layerMask);
    world_->rayTest(from, to, result);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    Collider* collider = colliderOf(*result.m_collisionObject, result.child);
    if (!collider) {
        return std::nullopt;
    }
    return RaycastHit{collider, toGame(result.m_hitPointWorld),
                      glm::normalize(toGame(result.m_hitNormalWorld)),
                      result.m_closestHitFraction * length};
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction,
                                                 float maxDistance, int32_t layerMask) const {
    std::vector<RaycastHit> hits;
    const auto ray = checkRay(direction, maxDistance);
    if (!ray) {
        return hits;
    }
    const auto [unit, length] = *ray;
    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + unit * length);
    AllHits result(from, to, layerMask);
    world_->rayTest(from, to, result);
    for (int i = 0; i < result.m_collisionObjects.size(); ++i) {
        if (Collider* collider = colliderOf(*result.m_collisionObjects[i], result.children[i])) {
            hits.push_back({collider, toGame(result.m_hitPointWorld[i]),
                            glm::normalize(toGame(result.m_hitNormalWorld[i])),
                            result.m_hitFractions[i] * length});
        }
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& left, const RaycastHit& right) {
        return left.distance < right.distance;
    });
    return hits;
}

// --- overlaps --------------------------------------------------------------

void PhysicsWorld::overlapBox(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation,
                              std::vector<Collider*>& found, int32_t layerMask) const {
    overlaps_->box(*world_, toBullet(centre, rotation), toBullet(glm::abs(halfExtents)), layerMask,
                   found);
}

// --- the step --------------------------------------------------------------

void PhysicsWorld::physicsStep(float seconds) {
    for (Collider* collider : standalone_) {
        collider->syncStandalone();
    }
    for (Rigidbody* body : bodies_) {
        body->syncToBullet(seconds);
    }
    // No sub-steps: the engine's fixed step is the physics step.
    world_->stepSimulation(seconds, 0, seconds);
    for (Rigidbody* body : bodies_) {
        body->syncFromBullet();
    }
    contacts_->collect(*dispatcher_);
    contacts_->dispatch();
}

// --- membership ------------------------------------------------------------

void PhysicsWorld::addStandalone(Collider& collider, btCollisionObject& object, int32_t group) {
    assert(collider.standaloneSlot_ < 0);
    world_->addCollisionObject(&object, group, -1);
    collider.standaloneSlot_ = static_cast<int32_t>(standalone_.size());
    standalone_.push_back(&collider);
}

void PhysicsWorld::removeStandalone(Collider& collider, btCollisionObject& object) {
    const auto slot = static_cast<size_t>(collider.standaloneSlot_);
    assert(slot < standalone_.size() && standalone_[slot] == &collider);
    world_->removeCollisionObject(&object);
    standalone_[slot] = standalone_.back();
    standalone_[slot]->standaloneSlot_ = static_cast<int32_t>(slot);
    standalone_.pop_back();
    collider.standaloneSlot_ = -1;
}

void PhysicsWorld::listBody(Rigidbody& body) {
    assert(body.bodySlot_ < 0);
    body.bodySlot_ = static_cast<int32_t>(bodies_.size());
    bodies_.push_back(&body);
}

void PhysicsWorld::unlistBody(Rigidbody& body) {
    const auto slot = static_cast<size_t>(body.bodySlot_);
    assert(slot < bodies_.size() && bodies_[slot] == &body);
    bodies_[slot] = bodies_.back();
    bodies_[slot]->bodySlot_ = static_cast<int32_t>(slot);
    bodies_.pop_back();
    body.bodySlot_ = -1;
}

}  // namespace engine
