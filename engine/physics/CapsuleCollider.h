/*
 * Holds one capsule and answers the collider base from it, with its centre or a shape at a given
 * scale.
 */
#pragma once

#include "engine/physics/Capsule.h"
#include "engine/physics/Collider.h"

namespace engine {

// A capsule collider (see Capsule for its measures).
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(const Capsule& capsule = {});

    const Capsule& capsule() const { return capsule_; }
    void setCapsule(const Capsule& capsule);
    Vec3 center() const override { return capsule_.center; }

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) override;

private:
    // Kept as given, negative measures included; makeShape gets the scale separately.
    Capsule capsule_;
};

}  // namespace engine
