#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball of `radius` around `center`; it grows with the largest axis of the
// object's scale.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, const Vec3& center = Vec3(0.0f));

    float radius() const { return radius_; }
    void setRadius(float radius);
    Vec3 center() const override { return center_; }
    void setCenter(const Vec3& center);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) override;

private:
    float radius_;
    Vec3 center_;
};

}  // namespace engine
