#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "looks/Look.h"

namespace models {

// Triangles with a normal a corner, in glTF's axes (right-handed, +Y up,
// the front towards +Z), each wound counter-clockwise seen from where its
// normal points.
struct Triangles {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<uint32_t> indices;
};

// Where the picture's coordinates land in the model: the footprint of all
// blocks fills the unit box in the two axes the picture shows.
struct Footprint {
    glm::vec2 low;
    glm::vec2 high;
    looks::View view = looks::View::Above;
};
Footprint footprintOf(const looks::Look& look);

// The picture's point `at`, raised to `height`, in glTF's axes.
glm::vec3 place(glm::vec2 at, float height, const Footprint& footprint);

// Corners of a simple polygon, three a triangle, by clipping ears; empty
// when the outline has fewer than three corners or crosses itself.
std::vector<uint32_t> triangulate(const std::vector<glm::vec2>& outline);

// Adds `slab` raised between its heights: top, bottom and a flat side for
// each edge. False when its outline cannot be triangulated.
bool extrude(const looks::Slab& slab, const Footprint& footprint, Triangles& into);

}  // namespace models
