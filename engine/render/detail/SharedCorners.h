#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// A faceted mesh (each triangle's three normals the same, as on a box) with
// the corners of its faces shared: a box of 24 vertices becomes one of 8, a
// third of the vertex work. Each triangle lists last a vertex whose
// normal is the triangle's, since the shader of faceted meshes lights the
// whole triangle by its last vertex (GL's provoking vertex); the order of
// the corners round each triangle is kept, and so is the side it faces.
struct SharedCorners {
    std::vector<Mesh::Vertex> vertices;
    std::vector<uint32_t> indices;
};

// The mesh's triangles over shared corners; the mesh must be faceted.
SharedCorners shareCorners(const Mesh& mesh);

}  // namespace engine
