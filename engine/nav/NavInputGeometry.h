#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The walkable floors a navigation mesh is built from: triangles in world
// space, independent of any physics world. A triangle is walkable from the
// side it faces; in the game's left-handed space a floor triangle faces up
// when its corners run clockwise seen from above.
class NavInputGeometry {
public:
    // Adds triangles given as corners and three indices per triangle into
    // `vertices`. Indices outside `vertices` drop the whole call with a log line.
    void addTriangles(std::span<const Vec3> vertices, std::span<const uint32_t> indices);
    // Adds a solid box (its top is the floor) centred at `center`.
    void addBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation = {1, 0, 0, 0});

    bool empty() const { return indices_.empty(); }
    size_t triangleCount() const { return indices_.size() / 3; }
    // x, y, z per vertex, as the mesh builder reads them.
    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    Vec3 boundsMin() const { return boundsMin_; }
    Vec3 boundsMax() const { return boundsMax_; }

private:
    void addVertex(const Vec3& vertex);

    std::vector<float> vertices_;
    std::vector<int> indices_;
    Vec3 boundsMin_{0.0f};
    Vec3 boundsMax_{0.0f};
};

}  // namespace engine
