// The Bullet world of the fight written straight on Bullet and Detour: the
// plaza's floors as one fixed triangle mesh, the units as kinematic boxes
// that pair with nothing but bullets, and bullets as spheres swept by
// continuous collision, which leave the world when they meet anything or
// fly past their range.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/raw/UnitKind.h"
#include "engine/core/Math.h"
#include "engine/nav/NavInputGeometry.h"

namespace bench::raw {

class RawPhysics {
public:
    explicit RawPhysics(const engine::NavInputGeometry& floors);
    ~RawPhysics();
    RawPhysics(const RawPhysics&) = delete;
    RawPhysics& operator=(const RawPhysics&) = delete;

    // Adds a unit's body; units are numbered from 0 in the order added.
    void addUnit(const UprightBox& body);
    // Where a unit stands (its feet) and which way it faces (radians about
    // the vertical), for the next step.
    void placeUnit(size_t unit, const engine::Vec3& feet, float yaw);
    void launchBullet(const engine::Vec3& at, const engine::Vec3& velocity, float radius,
                      float range);
    void step(float seconds);

    int bulletsInFlight() const;

private:
    struct Bullet {
        std::unique_ptr<btRigidBody> body;
        btVector3 start;
        float range;
        bool flying;
    };
    struct UnitBody {
        std::unique_ptr<btRigidBody> body;
        // Height of the box's middle over the feet.
        float middle;
    };

    // One shape for every body of the same size.
    btCollisionShape& boxShape(const btVector3& half);
    btCollisionShape& sphereShape(float radius);
    // Takes out the bullets that met something in the step.
    void landBullets();

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<float> floorVertices_;
    std::vector<int> floorIndices_;
    std::unique_ptr<btTriangleIndexVertexArray> floorTriangles_;
    std::unique_ptr<btBvhTriangleMeshShape> floorShape_;
    std::unique_ptr<btCollisionObject> floor_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<UnitBody> units_;
    std::vector<Bullet> bullets_;
    std::vector<btRigidBody*> landed_;
};

}  // namespace bench::raw
