#pragma once

#include "engine/physics/Capsule.h"
#include "engine/physics/Collider.h"

namespace engine {

// The capsule mover: an upright capsule (see Capsule) that game code moves by a
// displacement at a time. A move collides and slides along what it meets,
// climbs steps up to stepOffset, does not walk up slopes steeper than
// slopeLimit, keeps to the ground when walking down, and remembers whether
// it ended on the ground. It sets off triggers like any collider, and
// rigid bodies bounce off it; nothing pushes it.
class CharacterController : public Collider {
public:
    explicit CharacterController(const Capsule& capsule = {});

    const Capsule& capsule() const { return capsule_; }
    void setCapsule(const Capsule& capsule);
    Vec3 center() const override { return capsule_.center; }
    // Metres.
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float metres);
    // Degrees from the horizontal.
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees);

    // Moves the object by `displacement` (world axes), as far as the world
    // lets it. Does nothing, with a log line, while the controller is not in
    // the world.
    void move(const Vec3& displacement);
    // Whether the last move ended standing on walkable ground.
    bool isGrounded() const { return grounded_; }

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) override;
    bool isCharacterController() const override { return true; }

private:
    Capsule capsule_;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    bool grounded_ = false;
};

}  // namespace engine
