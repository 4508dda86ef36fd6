/*
 * Builds triangle meshes, either as ready-made shapes or from the caller's own arrays. The shapes
 * gather vertices and indices in a MeshBuilder, whose finish() hands them to the Mesh constructor;
 * fromArrays checks its input and then calls the same constructor. There each mesh gets its id and
 * has its triangles turned to match their normals, so the shape code need not care about winding.
 * What it must get right are the normals and the order of corners around each face.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Atomic, so meshes built on several threads at once still get different ids. Counting starts at
// 1, so no mesh gets id 0 at the start.
std::atomic<uint64_t> nextMeshId{1};

// Collects vertices and triangles of a shape under construction.
struct MeshBuilder {
    std::vector<Mesh::Vertex> vertices;
    std::vector<uint32_t> indices;

    // Returns the new vertex's index, which is what triangle, quad and the ring functions work
    // with.
    uint32_t vertex(const Vec3& position, const Vec3& normal) {
        vertices.push_back({position, normal});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // The corners must follow the outline of the face, in either direction, since it is cut along
    // the line from a to c. Corners given crosswise would make overlapping triangles.
    void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    // A flat face with its own vertices (so that edges stay sharp).
    void flatQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& normal) {
        // C++ does not fix the order in which these four calls run, so the corners may be stored
        // in any order. Each returned index still belongs to its own corner.
        quad(vertex(a, normal), vertex(b, normal), vertex(c, normal), vertex(d, normal));
    }
    void flatTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal) {
        triangle(vertex(a, normal), vertex(b, normal), vertex(c, normal));
    }
    // A ring of vertices around +Y at height y, for the round shapes.
    uint32_t ring(int32_t segments, float radius, float y, float normalY, float normalRadial) {
        // Makes segments + 1 vertices: the last lies on the first, so band and disc can use i + 1
        // without wrapping round. With 4 segments the angles are 0, 90, 180, 270 and 360 degrees,
        // starting at +Z and turning towards +X. The normal needs at least one non-zero part, or
        // normalize would divide by zero.
        const uint32_t first = static_cast<uint32_t>(vertices.size());
        for (int32_t i = 0; i <= segments; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / segments;
            const Vec3 radial{std::sin(angle), 0.0f, std::cos(angle)};
            vertex(radial * radius + Vec3(0.0f, y, 0.0f),
                   glm::normalize(radial * normalRadial + Vec3(0.0f, normalY, 0.0f)));
        }
        return first;
    }
    // Joins two rings made with this same segment count; vertex i of one is paired with vertex i
    // of the other.
    void band(uint32_t lower, uint32_t upper, int32_t segments) {
        for (int32_t i = 0; i < segments; ++i) {
            quad(lower + i, lower + i + 1, upper + i + 1, upper + i);
        }
    }
    // A flat disc at height y facing `normalY` (+1 up, -1 down).
    void disc(int32_t segments, float radius, float y, float normalY) {
        // The disc makes its own rim with vertical normals rather than reusing a side's ring,
        // which keeps the edge sharp.
        const uint32_t centre = vertex({0.0f, y, 0.0f}, {0.0f, normalY, 0.0f});
        const uint32_t rim = ring(segments, radius, y, normalY, 0.0f);
        for (int32_t i = 0; i < segments; ++i) {
            triangle(centre, rim + i, rim + i + 1);
        }
    }
    // Moves the arrays out, so a builder is good for one mesh.
    MeshRef finish() { return std::make_shared<Mesh>(std::move(vertices), std::move(indices)); }
};

// A sphere's band of rings between two latitudes, each ring pushed up or
// down by `offset` (capsules).
void latitudeBands(MeshBuilder& builder, float radius, int32_t segments, int32_t fromRing,
                   int32_t toRing, int32_t rings, float offset) {
    uint32_t previous = 0;
    for (int32_t r = fromRing; r <= toRing; ++r) {
        // Runs from -90 degrees at ring 0 to +90 at ring `rings`. With 16 rings, ring 4 gives 4/16
        // - 0.5 = -0.25 of pi, or -45 degrees.
        const float latitude = glm::pi<float>() * (static_cast<float>(r) / rings - 0.5f);
        const float y = std::sin(latitude);
        const float ringRadius = std::cos(latitude);
        // On a unit sphere the position is also the normal, so y and ringRadius serve for both.
        // The offset moves only the position and leaves the shading unchanged.
        const uint32_t current =
            builder.ring(segments, radius * ringRadius, radius * y + offset, y, ringRadius);
        // The first ring has nothing below it in this call; joining it to an earlier set of rings
        // is up to the caller.
        if (r > fromRing) {
            builder.band(previous, current, segments);
        }
        previous = current;
    }
}

}  // namespace

// Every index must be below the vertex count: they are used here unchecked, and fromArrays tests
// them beforehand.
Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : id_(nextMeshId.fetch_add(1)), vertices_(std::move(vertices)), indices_(std::move(indices)) {
    // The screen shows a triangle from its front when its corners run
    // counter-clockwise there. In the game's left-handed space that is when
    // the plain cross product of its edges points away from its normal.
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const Vertex& a = vertices_[indices_[i]];
        const Vertex& b = vertices_[indices_[i + 1]];
        const Vertex& c = vertices_[indices_[i + 2]];
        const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        // In the default plane, corners a, b and c give a cross product of (0, 100, 0) and normals
        // that add up to (0, 3, 0). The dot product is 300, so b and c are swapped. A triangle
        // without area gives 0 and stays as it is.
        if (glm::dot(facing, a.normal + b.normal + c.normal) > 0.0f) {
            std::swap(indices_[i + 1], indices_[i + 2]);
        }
    }
}

// Each face has four vertices of its own, 24 in all, because a corner needs a different normal on
// each of its three faces.
MeshRef Mesh::box(const Vec3& size) {
    const Vec3 h = size * 0.5f;
    MeshBuilder b;
    b.flatQuad({h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, kVec3Right);
    b.flatQuad({-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z},
               -kVec3Right);
    b.flatQuad({-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, kVec3Up);
    b.flatQuad({-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},
               -kVec3Up);
    b.flatQuad({-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z},
               kVec3Forward);
    b.flatQuad({-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z},
               -kVec3Forward);
    return b.finish();
}

// `rings` counts the bands between the poles, so there are rings + 1 circles of vertices; the
// defaults make 17 circles of 25. The circles at the poles shrink to a point, but their vertices
// are kept so that band works there too.
MeshRef Mesh::sphere(float radius, int32_t segments, int32_t rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    MeshBuilder b;
    latitudeBands(b, radius, segments, 0, rings, rings, 0.0f);
    return b.finish();
}

MeshRef Mesh::capsule(float radius, float height, int32_t segments) {
    segments = std::max(segments, 3);
    // The straight part; a capsule shorter than its width is a sphere.
    const float halfStraight = std::max(height * 0.5f - radius, 0.0f);
    // Clearing the lowest bit makes the count even, so that rings / 2 falls exactly on the
    // equator, where both halves meet the straight side. 14 segments give 7, then 6.
    const int32_t rings = std::max(segments / 2, 2) & ~1;
    MeshBuilder b;
    latitudeBands(b, radius, segments, 0, rings / 2, rings, -halfStraight);
    // The lower half ends with its equator, so that ring is the last segments + 1 vertices. With
    // the defaults the half has 7 rings of 25, which puts lowerRim at 150 and upperStart at 175.
    // Both must be read before the upper half is added.
    const uint32_t lowerRim = static_cast<uint32_t>(b.vertices.size()) - (segments + 1);
    const uint32_t upperStart = static_cast<uint32_t>(b.vertices.size());
    latitudeBands(b, radius, segments, rings / 2, rings, rings, halfStraight);
    // This is the straight side. Both equators have level normals, so the shading runs smoothly
    // from cap to side.
    b.band(lowerRim, upperStart, segments);
    return b.finish();
}

MeshRef Mesh::cylinder(float radius, float height, int32_t segments) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    MeshBuilder b;
    // The side's normals point straight out; the two discs below add separate rims for the caps.
    const uint32_t lower = b.ring(segments, radius, -h, 0.0f, 1.0f);
    const uint32_t upper = b.ring(segments, radius, h, 0.0f, 1.0f);
    b.band(lower, upper, segments);
    b.disc(segments, radius, h, 1.0f);
    b.disc(segments, radius, -h, -1.0f);
    return b.finish();
}

MeshRef Mesh::cone(float radius, float height, int32_t segments) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    // The side's normals lean up by the slope of the side.
    const float slope = radius / std::max(height, 1e-6f);
    MeshBuilder b;
    for (int32_t i = 0; i < segments; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / segments;
        const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / segments;
        const float mid = (a0 + a1) * 0.5f;
        const Vec3 r0{std::sin(a0), 0.0f, std::cos(a0)};
        const Vec3 r1{std::sin(a1), 0.0f, std::cos(a1)};
        const Vec3 rm{std::sin(mid), 0.0f, std::cos(mid)};
        // One normal cannot suit the whole tip, so each segment has its own tip vertex, with the
        // normal of the segment's middle.
        const uint32_t tip = b.vertex({0.0f, h, 0.0f}, glm::normalize(rm + Vec3(0, slope, 0)));
        const uint32_t v0 =
            b.vertex(r0 * radius - Vec3(0, h, 0), glm::normalize(r0 + Vec3(0, slope, 0)));
        const uint32_t v1 =
            b.vertex(r1 * radius - Vec3(0, h, 0), glm::normalize(r1 + Vec3(0, slope, 0)));
        b.triangle(tip, v0, v1);
    }
    b.disc(segments, radius, -h, -1.0f);
    return b.finish();
}

MeshRef Mesh::plane(float sizeX, float sizeZ) {
    const float x = sizeX * 0.5f;
    const float z = sizeZ * 0.5f;
    MeshBuilder b;
    b.flatQuad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, kVec3Up);
    return b.finish();
}

MeshRef Mesh::ramp(const Vec3& size) {
    const Vec3 h = size * 0.5f;
    // At right angles to the slope, which climbs size.y over a run of size.z: the products size.y
    // * size.z cancel. A unit ramp gives about (0, 0.71, -0.71). There is no -Z face, as the wedge
    // has no height there.
    const Vec3 slopeNormal = glm::normalize(Vec3(0.0f, size.z, -size.y));
    MeshBuilder b;
    b.flatQuad({-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},
               -kVec3Up);
    b.flatQuad({-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z},
               kVec3Forward);
    b.flatQuad({-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z},
               slopeNormal);
    b.flatTriangle({h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, kVec3Right);
    b.flatTriangle({-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, -kVec3Right);
    return b.finish();
}

// All checks come before anything is built, because the constructor looks vertices up by index.
// Empty arrays pass and give an empty mesh.
MeshRef Mesh::fromArrays(std::span<const Vec3> positions, std::span<const Vec3> normals,
                         std::span<const uint32_t> indices) {
    if (normals.size() != positions.size()) {
        Log::error("a mesh needs one normal per position (" + std::to_string(positions.size()) +
                   " positions, " + std::to_string(normals.size()) + " normals)");
        return nullptr;
    }
    if (indices.size() % 3 != 0) {
        Log::error("a mesh's indices must make whole triangles (" + std::to_string(indices.size()) +
                   " indices)");
        return nullptr;
    }
    for (uint32_t index : indices) {
        if (index >= positions.size()) {
            Log::error("a mesh's index " + std::to_string(index) + " is out of range (" +
                       std::to_string(positions.size()) + " positions)");
            return nullptr;
        }
    }
    std::vector<Vertex> vertices(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const float length = glm::length(normals[i]);
        // Normals may have any length: (0, 3, 4) becomes (0, 0.6, 0.8). One too short to have a
        // direction becomes up instead of being divided by nearly zero.
        vertices[i] = {positions[i], length > 1e-6f ? normals[i] / length : kVec3Up};
    }
    return std::make_shared<Mesh>(std::move(vertices),
                                  std::vector<uint32_t>(indices.begin(), indices.end()));
}

}  // namespace engine
