#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/EngineSystem.h"

class btBroadphaseInterface;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
struct btOverlapFilterCallback;

namespace engine {

class Collider;
class ContactEvents;
class OverlapDispatcher;
class OverlapQuery;
class Rigidbody;

// Every layer: the mask of a ray that may hit anything solid.
inline constexpr int32_t kAllLayers = -1;

// The engine's physics: a Bullet world holding the colliders and bodies of
// the active objects. Each fixed step it takes in what game code moved,
// advances Bullet by exactly that step, writes the bodies' new placements
// back to their transforms and then reports triggers and collisions, so all
// hit logic runs at this one point of the frame. Objects switched on or off
// enter or leave at once; moves and layer changes by game code are taken in
// at the next step (the character controller's moves at once). Main thread
// only.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 gravity() const;
    void setGravity(const Vec3& gravity);

    // The closest solid collider on a layer in `layerMask` that the ray from
    // `origin` along `direction` meets within `maxDistance`; none when there
    // is none. Triggers are never hit. A zero direction is refused with a
    // log line; a longer ray than kMaxRayDistance is cut to it.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = kMaxRayDistance,
                                      int32_t layerMask = kAllLayers) const;
    // Every solid collider the ray meets, nearest first.
    std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction,
                                       float maxDistance = kMaxRayDistance,
                                       int32_t layerMask = kAllLayers) const;
    static constexpr float kMaxRayDistance = 100000.0f;

    // Every solid collider on a layer in `layerMask` that shares some volume
    // with the box of `halfExtents` round `centre`, turned by `rotation`, as
    // the last step placed them (the character controller's moves count at
    // once). Triggers are never found. `found` is cleared first and comes
    // ordered by the colliders' id indices: the order in which a trigger
    // volume in the box's place would hear of them staying inside it. Its
    // capacity is kept, so a warm query allocates nothing.
    void overlapBox(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation,
                    std::vector<Collider*>& found, int32_t layerMask = kAllLayers) const;

    void physicsStep(float seconds) override;

    // Collision objects in the Bullet world (for checks that a scene left
    // nothing behind).
    int objectCount() const;
    // Pairs of colliders touching after the last step, and those kept for
    // colliders switched off inside trigger volumes.
    size_t touchingPairCount() const;

private:
    friend class Collider;
    friend class Rigidbody;
    // Bullet itself, for the engine's own physics and for benchmarks that
    // compare against it (engine/physics/detail/BulletAccess.h).
    friend btDiscreteDynamicsWorld& bulletWorld(const PhysicsWorld& physics);

    void addStandalone(Collider& collider, btCollisionObject& object, int32_t group);
    void removeStandalone(Collider& collider, btCollisionObject& object);
    // The lists of what to sync each step. A standalone collider is in the
    // Bullet world while listed; a body enters Bullet on its own (rebuild).
    void listBody(Rigidbody& body);
    void unlistBody(Rigidbody& body);
    // The touching pairs, told of colliders leaving and coming back.
    ContactEvents& contacts() { return *contacts_; }

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<OverlapDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<Collider*> standalone_;
    std::vector<Rigidbody*> bodies_;
    std::unique_ptr<ContactEvents> contacts_;
    std::unique_ptr<OverlapQuery> overlaps_;
};

}  // namespace engine
