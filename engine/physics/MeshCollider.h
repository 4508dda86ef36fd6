#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace engine {

// Fixed geometry made of triangles in the object's own space: three indices
// into `vertices` a triangle. It never becomes part of a rigid body; moved by
// game code it follows like any collider.
class MeshCollider : public Collider {
public:
    MeshCollider();
    // As setMesh.
    MeshCollider(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    ~MeshCollider() override;

    // Replaces the triangles. Data that make no triangles, a count of
    // indices that is not a multiple of three, or an index past the vertices
    // are refused with a log line and the old mesh stays.
    bool setMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    Vec3 center() const override { return Vec3(0.0f); }

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) override;
    void appendLocalTriangles(std::vector<Vec3>& vertices,
                              std::vector<uint32_t>& indices) const override;
    bool canBeDynamic() const override { return false; }

private:
    std::vector<Vec3> vertices_;
    std::vector<uint32_t> indices_;
    // Built once per mesh; scaled copies share its tree.
    std::unique_ptr<btTriangleIndexVertexArray> triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> unscaled_;
};

}  // namespace engine
