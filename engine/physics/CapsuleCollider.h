#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along the object's Y axis: `height` from end to end (caps
// included, never less than the diameter) and `radius`, around `center`.
// The height scales with Y, the radius with the larger of X and Z.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f,
                             const Vec3& center = Vec3(0.0f));

    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    Vec3 center() const override { return center_; }
    void setCenter(const Vec3& center);

    // The Bullet capsule for these measures, shared with the character controller.
    static std::unique_ptr<btCollisionShape> makeCapsule(float radius, float height,
                                                         const Vec3& scale);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) override;

private:
    float radius_;
    float height_;
    Vec3 center_;
};

}  // namespace engine
