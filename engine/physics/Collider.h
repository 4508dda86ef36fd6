#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class btCollisionObject;
class btCollisionShape;
class btTransform;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// The shape of a scene object in the physics world. It takes the object's
// world placement, lossy scale included, and follows the object when game
// code moves it; it is in the world only while its component is active and
// enabled.
//
// A solid collider on an object with a live Rigidbody is part of that body.
// Every other collider stands alone: fixed level geometry, or, with
// setTrigger(true), a trigger volume. A trigger never pushes anything back;
// it reports onTriggerEnter / Stay / Exit for the colliders that overlap it,
// as long as one side of the pair can move (a Rigidbody, kinematic or not,
// or a CharacterController). Ray casts pass through triggers.
//
// A collider switched off inside a volume stays inside as far as the volume
// knows: switched on again where it still overlaps, it goes on staying;
// anywhere else, it is heard leaving at the next step. A volume switched off
// forgets who was inside, and hears them enter afresh when it is on again.
// A collider destroyed is never heard leaving.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);

    // The live Rigidbody this collider is part of, or nullptr.
    Rigidbody* attachedRigidbody() const { return body_; }

    // Appends the shape's triangles in world space to the lists; the indices
    // count from the vertices already there. Each triangle (a, b, c) has
    // cross(b - a, c - a) pointing out of the solid. Boxes and meshes have
    // triangles; round shapes append nothing.
    void appendTriangles(std::vector<Vec3>& vertices, std::vector<uint32_t>& indices) const;

protected:
    Collider() = default;

    void onEnable() override;
    void onDisable() override;

    // The shape at `scale` (each component positive), or nullptr when the
    // collider's data make none (the collider then stays out of the world).
    virtual std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) = 0;
    // Where the shape sits in the object's own axes, before scaling.
    virtual Vec3 center() const = 0;
    // The triangles of appendTriangles in the object's own space.
    virtual void appendLocalTriangles(std::vector<Vec3>& vertices,
                                      std::vector<uint32_t>& indices) const;
    // A character controller: it stays upright whatever the object's
    // rotation, never joins a body and moves only by its own sweeps.
    virtual bool isCharacterController() const { return false; }
    // Whether a rigid body can carry this shape (triangle meshes cannot).
    virtual bool canBeDynamic() const { return true; }

    // After a change of the size or the shape's data.
    void shapeChanged();
    // The physics world this collider is in, nullptr while it is out.
    PhysicsWorld* physics() const { return physics_; }
    btCollisionObject* standaloneObject() const { return object_.get(); }
    btCollisionShape* shape() const { return shape_.get(); }
    // Places the standalone object where the transform says, now.
    void placeStandalone();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    // The scale a shape is built for: the object's lossy scale, made positive.
    static Vec3 shapeScaleOf(const Transform& transform);

    void join();
    void leave();
    bool wantsBody() const;
    // Builds the shape for `scale` unless it is already built for it.
    bool buildShape(const Vec3& scale);
    // Flags, shape and placement of the standalone object.
    void configureStandalone();
    void addStandalone();
    void removeStandalone();
    // Takes the standalone object out of Bullet and puts it back as it is now.
    void refreshStandalone();
    // Once per physics step: catch up with moves, scaling and layer changes.
    void syncStandalone();
    void worldPlacement(btTransform& placement) const;
    int32_t rayGroup() const;

    bool isTrigger_ = false;
    PhysicsWorld* physics_ = nullptr;
    // The world that keeps this collider inside the volumes it left the
    // world in, until it comes back or is destroyed.
    PhysicsWorld* heldBy_ = nullptr;
    Rigidbody* body_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    Vec3 shapeScale_{0.0f};
    std::unique_ptr<btCollisionObject> object_;
    // Index in the physics world's list of standalone colliders, -1 if none.
    int32_t standaloneSlot_ = -1;
    glm::mat4 syncedPlacement_{0.0f};
    int32_t syncedLayer_ = -1;
};

}  // namespace engine
