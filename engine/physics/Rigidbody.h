#pragma once

#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

// Makes its object a body that the physics world moves: gravity, velocity,
// drag, forces and collisions. Its shape is made of the solid colliders on
// the same object. A kinematic body is moved by game code (through its
// transform) and pushes dynamic bodies without being pushed.
//
// Fast bodies use continuous collision detection on their own: a body that
// moves more than half its thickness in a step is swept, so a small bullet
// cannot pass through a thin wall. That takes a body of one collider centred
// on the object (Bullet sweeps no compound shapes). Bodies never fall asleep.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Kilograms; values of zero or less are refused with a log line.
    float mass() const { return mass_; }
    void setMass(float kilograms);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    // Each step slows the body by the factor 1 / (1 + drag * step).
    float drag() const { return drag_; }
    void setDrag(float drag);
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic);

    // Metres per second in world axes.
    Vec3 velocity() const;
    void setVelocity(const Vec3& velocity);
    // Radians per second about world axes.
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& velocity);

    // A force in newtons through the centre, applied during the next step.
    void addForce(const Vec3& force);
    // A change of momentum in newton seconds through the centre, at once.
    void addImpulse(const Vec3& impulse);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Collider;
    friend class PhysicsWorld;
    friend Collider* colliderOf(const btCollisionObject& object, int child);

    void attach(Collider& collider);
    void detach(Collider& collider);
    // Builds the body's shape from its colliders and puts it (back) into the
    // world when it should be there.
    void rebuild();
    void applySettings();
    // Puts the body where its transform is; `jump` without a motion between.
    void placeBody(bool jump);
    // Before a step: moves by game code, layer, drag. After: the new placement.
    void syncToBullet(float seconds);
    void syncFromBullet();
    // The standalone colliders of this object change kind with the body.
    void refreshStandaloneColliders();

    float mass_ = 1.0f;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    bool isKinematic_ = false;

    PhysicsWorld* physics_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    // Where a kinematic body's one off-centre shape sits in the object, so
    // that it stands in the world without a compound round it.
    Vec3 shapeOffset_{0.0f};
    // Stands in for the shape while the body has no solid collider.
    std::unique_ptr<btCollisionShape> placeholder_;
    // The colliders whose shapes make the compound, in its child order.
    std::vector<Collider*> parts_;
    int32_t bodySlot_ = -1;
    bool inWorld_ = false;
    glm::mat4 syncedPlacement_{0.0f};
    int32_t syncedLayer_ = -1;
};

}  // namespace engine
