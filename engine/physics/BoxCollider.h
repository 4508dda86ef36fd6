#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (edge lengths in the object's axes) around `center`.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vec3& size = Vec3(1.0f), const Vec3& center = Vec3(0.0f));

    Vec3 size() const { return size_; }
    void setSize(const Vec3& size);
    Vec3 center() const override { return center_; }
    void setCenter(const Vec3& center);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) override;
    void appendLocalTriangles(std::vector<Vec3>& vertices,
                              std::vector<uint32_t>& indices) const override;

private:
    Vec3 size_;
    Vec3 center_;
};

}  // namespace engine
