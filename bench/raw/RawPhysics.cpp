/*
 * Keeps the fight's bodies in a Bullet world that only points to them, while this class owns them.
 * The constructor puts in the floor, and addUnit and launchBullet add the rest. placeUnit sets
 * where units stand for the next step, which advances the world, has landBullets take out bullets
 * with contacts, then takes out those beyond their range. A bullet's flying flag tells whether its
 * body is still in the world, so that none is removed twice.
 */
#include "bench/raw/RawPhysics.h"

namespace bench::raw {
namespace {

// Collision groups: units meet bullets only, so the broadphase never pairs
// two units nor a unit with the floor; bullets meet units and floors.
constexpr int kFloorGroup = 1;
constexpr int kUnitGroup = 2;
constexpr int kBulletGroup = 4;
// Must stay above zero: Bullet treats a body without mass as static.
constexpr float kBulletMass = 0.05f;
// The sphere swept for continuous collision, as a share of the bullet's.
constexpr float kSweptShare = 0.8f;

btVector3 toBullet(const engine::Vec3& v) {
    return {v.x, v.y, v.z};
}

}  // namespace

RawPhysics::RawPhysics(const engine::NavInputGeometry& floors)
    : dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
      floorVertices_(floors.vertices()),
      floorIndices_(floors.indices()) {
    world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // The floor never moves: its bounds are worked out once.
    world_.setForceUpdateAllAabbs(false);
    // The array keeps pointers into the two member vectors, so these must not be resized and must
    // outlive the shape. Three numbers make one entry: 6 indices give 2 triangles.
    floorTriangles_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(floorIndices_.size() / 3), floorIndices_.data(), 3 * sizeof(int),
        static_cast<int>(floorVertices_.size() / 3), floorVertices_.data(), 3 * sizeof(float));
    floorShape_ = std::make_unique<btBvhTriangleMeshShape>(floorTriangles_.get(), true);
    floor_ = std::make_unique<btCollisionObject>();
    floor_->setCollisionShape(floorShape_.get());
    world_.addCollisionObject(floor_.get(), kFloorGroup, kBulletGroup);
}

// The bodies are declared after the world and so destroyed before it; each must leave first, or
// the world would hold dangling pointers.
RawPhysics::~RawPhysics() {
    for (Bullet& bullet : bullets_) {
        if (bullet.flying) {
            world_.removeRigidBody(bullet.body.get());
        }
    }
    for (UnitBody& unit : units_) {
        world_.removeRigidBody(unit.body.get());
    }
    world_.removeCollisionObject(floor_.get());
}

// Boxes and spheres share one list, so the kind is checked before the cast. The reference outlives
// the list's growth, as the list holds pointers.
btCollisionShape& RawPhysics::boxShape(const btVector3& half) {
    for (const auto& shape : shapes_) {
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE &&
            static_cast<const btBoxShape&>(*shape).getHalfExtentsWithMargin() == half) {
            return *shape;
        }
    }
    return *shapes_.emplace_back(std::make_unique<btBoxShape>(half));
}

btCollisionShape& RawPhysics::sphereShape(float radius) {
    for (const auto& shape : shapes_) {
        if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
            static_cast<const btSphereShape&>(*shape).getRadius() == radius) {
            return *shape;
        }
    }
    return *shapes_.emplace_back(std::make_unique<btSphereShape>(radius));
}

void RawPhysics::addUnit(const UprightBox& box) {
    btCollisionShape& shape = boxShape(btVector3(box.half, 0.5f * (box.high - box.low), box.half));
    auto body = std::make_unique<btRigidBody>(0.0f, nullptr, &shape);
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Forced before the add, which would otherwise put a massless body to sleep; a sleeping body's
    // bounds would not follow placeUnit.
    body->forceActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(body.get(), kUnitGroup, kBulletGroup);
    units_.push_back({std::move(body), 0.5f * (box.low + box.high)});
}

void RawPhysics::placeUnit(size_t unit, const engine::Vec3& feet, float yaw) {
    UnitBody& placed = units_[unit];
    const btTransform at(btQuaternion(btVector3(0.0f, 1.0f, 0.0f), yaw),
                         toBullet(feet) + btVector3(0.0f, placed.middle, 0.0f));
    placed.body->setWorldTransform(at);
}

void RawPhysics::launchBullet(const engine::Vec3& at, const engine::Vec3& velocity, float radius,
                              float range) {
    btCollisionShape& shape = sphereShape(radius);
    btVector3 inertia;
    shape.calculateLocalInertia(kBulletMass, inertia);
    auto body = std::make_unique<btRigidBody>(kBulletMass, nullptr, &shape, inertia);
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(at)));
    // Set before the add, because addRigidBody hands the world's gravity to dynamic bodies lacking
    // this flag.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->forceActivationState(DISABLE_DEACTIVATION);
    body->setLinearVelocity(toBullet(velocity));
    // The sweep runs only when a step moves the bullet farther than its radius: with radius 0.1
    // and steps of 0.02 s, above a speed of 5.
    body->setCcdMotionThreshold(radius);
    body->setCcdSweptSphereRadius(kSweptShare * radius);
    // The place the bullet is about to take in the list. Entries are never erased, so landBullets
    // can find it by this number.
    body->setUserIndex(static_cast<int>(bullets_.size()));
    world_.addRigidBody(body.get(), kBulletGroup, kFloorGroup | kUnitGroup);
    bullets_.push_back({std::move(body), toBullet(at), range, true});
    landed_.reserve(bullets_.size());
}

void RawPhysics::step(float seconds) {
    // With zero substeps Bullet takes one step of exactly this length and carries no time over.
    world_.stepSimulation(seconds, 0, seconds);
    landBullets();
    for (Bullet& bullet : bullets_) {
        if (bullet.flying &&
            bullet.body->getWorldTransform().getOrigin().distance(bullet.start) > bullet.range) {
            bullet.flying = false;
            world_.removeRigidBody(bullet.body.get());
        }
    }
}

void RawPhysics::landBullets() {
    landed_.clear();
    for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(m);
        if (manifold.getNumContacts() == 0) {
            continue;
        }
        for (const btCollisionObject* object : {manifold.getBody0(), manifold.getBody1()}) {
            if (object->getBroadphaseHandle()->m_collisionFilterGroup != kBulletGroup) {
                continue;
            }
            Bullet& bullet = bullets_[static_cast<size_t>(object->getUserIndex())];
            // A bullet touching both a unit and the floor appears in two manifolds; only the first
            // lists it for removal.
            if (bullet.flying) {
                bullet.flying = false;
                landed_.push_back(bullet.body.get());
            }
        }
    }
    // Taking a body out drops its manifolds, so only after the walk.
    for (btRigidBody* body : landed_) {
        world_.removeRigidBody(body);
    }
}

int RawPhysics::bulletsInFlight() const {
    int flying = 0;
    for (const Bullet& bullet : bullets_) {
        flying += bullet.flying ? 1 : 0;
    }
    return flying;
}

}  // namespace bench::raw
