#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Mesh;
// Meshes are shared by every renderer that draws them.
using MeshRef = std::shared_ptr<const Mesh>;

// Triangles for the lit shader: positions and normals in the object's own
// space, three indices a triangle. Built once, never changed, so the
// renderer uploads each mesh once. Every triangle is wound to face where
// its normals point, so meshes built in code may give their triangles in
// either order.
class Mesh {
public:
    struct Vertex {
        Vec3 position{0.0f};
        Vec3 normal{0.0f, 1.0f, 0.0f};
    };

    // Shapes centred on the origin; round ones stand along +Y.
    static MeshRef box(const Vec3& size = Vec3(1.0f));
    static MeshRef sphere(float radius = 0.5f, int32_t segments = 24, int32_t rings = 16);
    static MeshRef capsule(float radius = 0.5f, float height = 2.0f, int32_t segments = 24);
    static MeshRef cylinder(float radius = 0.5f, float height = 2.0f, int32_t segments = 24);
    static MeshRef cone(float radius = 0.5f, float height = 1.0f, int32_t segments = 24);
    // A flat square in the XZ plane facing +Y.
    static MeshRef plane(float sizeX = 10.0f, float sizeZ = 10.0f);
    // A wedge in a `size` box: it rises from the bottom of its -Z face to
    // the top of its +Z face.
    static MeshRef ramp(const Vec3& size = Vec3(1.0f));
    // A mesh from code. None, with a log line, when the arrays disagree
    // (normals not one per position, an index out of range, a count of
    // indices that is not whole triangles).
    static MeshRef fromArrays(std::span<const Vec3> positions, std::span<const Vec3> normals,
                              std::span<const uint32_t> indices);

    // Tells meshes apart for the renderer's caches; never reused.
    uint64_t id() const { return id_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

    Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);

private:
    uint64_t id_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
