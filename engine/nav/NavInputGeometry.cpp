/*
 * Gathers floor triangles into one flat vertex list and one index list, growing an axis-aligned
 * bounding box on the way. A box becomes eight corners and twelve triangles and takes the same
 * path as raw triangles. Indices are checked before anything is stored, so a refused call leaves
 * the geometry as it was.
 */
#include "engine/nav/NavInputGeometry.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void NavInputGeometry::addTriangles(std::span<const Vec3> vertices,
                                    std::span<const uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        Log::error("navigation geometry: " + std::to_string(indices.size()) +
                   " indices do not make whole triangles; the triangles are left out");
        return;
    }
    for (const uint32_t index : indices) {
        if (index >= vertices.size()) {
            Log::error("navigation geometry: index " + std::to_string(index) + " is past the " +
                       std::to_string(vertices.size()) + " vertices; the triangles are left out");
            return;
        }
    }
    // The caller's indices count from its own first vertex, so they are shifted past the vertices
    // already stored. With 8 stored, index 2 becomes 10.
    const int base = static_cast<int>(vertices_.size() / 3);
    for (const Vec3& vertex : vertices) {
        addVertex(vertex);
    }
    for (const uint32_t index : indices) {
        indices_.push_back(base + static_cast<int>(index));
    }
}

void NavInputGeometry::addBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation) {
    std::array<Vec3, 8> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The bits of i pick the signs of x, y and z: corner 6 (binary 110) is -x, +y, +z. The
        // face table below relies on this numbering.
        const Vec3 local{(i & 1) ? halfExtents.x : -halfExtents.x,
                         (i & 2) ? halfExtents.y : -halfExtents.y,
                         (i & 4) ? halfExtents.z : -halfExtents.z};
        corners[i] = center + rotation * local;
    }
    // Each face runs clockwise seen from outside the box, so that it faces out.
    static constexpr uint32_t kFaces[] = {
        2, 6, 7, 2, 7, 3,  // top (+y)
        0, 1, 5, 0, 5, 4,  // bottom (-y)
        1, 3, 7, 1, 7, 5,  // +x
        0, 4, 6, 0, 6, 2,  // -x
        4, 5, 7, 4, 7, 6,  // +z
        0, 2, 3, 0, 3, 1,  // -z
    };
    addTriangles(corners, kFaces);
}

void NavInputGeometry::addVertex(const Vec3& vertex) {
    // The first vertex sets both bounds; growing from the zero defaults would stretch the box to
    // the world origin.
    if (vertices_.empty()) {
        boundsMin_ = boundsMax_ = vertex;
    } else {
        boundsMin_ = glm::min(boundsMin_, vertex);
        boundsMax_ = glm::max(boundsMax_, vertex);
    }
    vertices_.insert(vertices_.end(), {vertex.x, vertex.y, vertex.z});
}

}  // namespace engine
