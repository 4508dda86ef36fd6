/*
 * Turns a triangle list into a Bullet shape in two layers: an unscaled shape with its search tree,
 * built on first need and kept until the mesh changes, and a light scaled wrapper made for each
 * new scale. setMesh() checks the data before it touches the old mesh.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine {

MeshCollider::MeshCollider() = default;

MeshCollider::MeshCollider(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    setMesh(std::move(vertices), std::move(indices));
}

MeshCollider::~MeshCollider() = default;

bool MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    const bool inRange = std::all_of(indices.begin(), indices.end(),
                                     [&](uint32_t index) { return index < vertices.size(); });
    // With 4 vertices, the indices 0 1 2 0 2 4 are refused because 4 is out of range. An empty
    // list passes the range check, so it is tested separately.
    if (indices.empty() || indices.size() % 3 != 0 || !inRange) {
        Log::error("mesh collider refused a mesh of " + std::to_string(vertices.size()) +
                   " vertices and " + std::to_string(indices.size()) +
                   " indices: it needs whole triangles of vertices that exist");
        return false;
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    unscaled_.reset();
    triangles_.reset();
    shapeChanged();
    return true;
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(const Vec3& scale) {
    if (indices_.empty()) {
        Log::error("mesh collider of \"" + gameObject().name() + "\" has no triangles");
        return nullptr;
    }
    if (!unscaled_) {
        // Bullet reads the game's vertices in place: three floats each.
        static_assert(sizeof(Vec3) == 3 * sizeof(float));
        // Only pointers are stored, so both vectors must stay unchanged while this array is in
        // use. Six indices make two triangles.
        triangles_ = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(indices_.size() / 3), reinterpret_cast<int*>(indices_.data()),
            static_cast<int>(3 * sizeof(uint32_t)), static_cast<int>(vertices_.size()),
            reinterpret_cast<btScalar*>(vertices_.data()), static_cast<int>(sizeof(Vec3)));
        unscaled_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
    }
    // The wrapper refers to unscaled_ without owning it, so a rescale does not build the tree
    // again.
    return std::make_unique<btScaledBvhTriangleMeshShape>(unscaled_.get(), toBullet(scale));
}

void MeshCollider::appendLocalTriangles(std::vector<Vec3>& vertices,
                                        std::vector<uint32_t>& indices) const {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), vertices_.begin(), vertices_.end());
    for (uint32_t index : indices_) {
        // With 8 vertices already in the list, index 2 becomes 10.
        indices.push_back(first + index);
    }
}

}  // namespace engine
