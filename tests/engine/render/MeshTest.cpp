/*
 * Checks mesh geometry on the CPU, with no window or renderer. One parameterised test builds each
 * ready-made shape through a stored function and checks its normals, the facing of its triangles
 * and its size. The other tests hand raw arrays to fromArrays: good ones must come back with
 * triangles that face along their normals, bad ones must give an empty reference and a log line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "tests/engine/support/NamedCase.h"

namespace testing_support {
namespace {

using engine::MeshRef;
using engine::Vec3;

struct ShapeCase : NamedCase {
    // Held as a function so that the mesh is built inside the test body, not while the cases are
    // being registered.
    std::function<MeshRef()> make;
    // The full size along each axis, not half of it: a sphere of radius 0.5 is {1, 1, 1}, and a
    // flat plane has 0 for y.
    Vec3 extent;
};

class MeshShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Every shape is closed or flat around the origin, so a triangle that faces
// the right way faces away from the centre. Facing is what the screen sees:
// counter-clockwise from the front, which in the game's left-handed space
// is a cross product pointing into the surface.
TEST_P(MeshShapeTest, TrianglesFaceOutwardAndFitTheirSize) {
    const MeshRef mesh = GetParam().make();
    ASSERT_TRUE(mesh);
    ASSERT_FALSE(mesh->indices().empty());
    // The triangle loop reads three indices at a time, so a leftover one would make it read past
    // the end.
    ASSERT_EQ(mesh->indices().size() % 3, 0u);
    const auto& v = mesh->vertices();
    const auto& i = mesh->indices();
    // The bounds start inside out, so the first vertex replaces both of them.
    Vec3 low(1e9f);
    Vec3 high(-1e9f);
    for (const auto& vertex : v) {
        EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    for (size_t t = 0; t < i.size(); t += 3) {
        const Vec3 a = v[i[t]].position;
        const Vec3 b = v[i[t + 1]].position;
        const Vec3 c = v[i[t + 2]].position;
        const Vec3 facing = -glm::cross(b - a, c - a);
        const Vec3 centre = (a + b + c) / 3.0f;
        // Flat shapes have their centre on the surface: they face +Y.
        const Vec3 outward = glm::length(centre) > 1e-4f ? centre : engine::kVec3Up;
        // A triangle of no area has a zero cross product and passes; the small slack allows for
        // rounding.
        EXPECT_GE(glm::dot(facing, outward), -1e-5f) << "triangle " << t / 3;
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(high[axis] - low[axis], GetParam().extent[axis], 1e-4f) << "axis " << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshShapeTest,
    ::testing::Values(
        ShapeCase{{"Box"},
                  [] {
                      return engine::Mesh::box({2, 1, 3});
                  },
                  {2, 1, 3}},
        ShapeCase{{"Sphere"}, [] { return engine::Mesh::sphere(0.5f); }, {1, 1, 1}},
        ShapeCase{{"Capsule"}, [] { return engine::Mesh::capsule(0.5f, 2.0f); }, {1, 2, 1}},
        ShapeCase{{"Cylinder"}, [] { return engine::Mesh::cylinder(0.5f, 2.0f); }, {1, 2, 1}},
        ShapeCase{{"Cone"}, [] { return engine::Mesh::cone(0.5f, 1.0f); }, {1, 1, 1}},
        ShapeCase{{"Plane"}, [] { return engine::Mesh::plane(4, 6); }, {4, 0, 6}},
        ShapeCase{{"Ramp"},
                  [] {
                      return engine::Mesh::ramp({1, 2, 4});
                  },
                  {1, 2, 4}}),
    CaseName());

// Triangles given in either order end up facing where their normals point.
TEST(MeshTest, BuiltInCodeFollowsItsNormals) {
    const std::vector<Vec3> positions{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    const std::vector<Vec3> up(3, engine::kVec3Up);
    const std::vector<Vec3> down(3, -engine::kVec3Up);
    for (const auto& normals : {up, down}) {
        // One of the two orders is wrong for each set of normals. For 0, 1, 2 the cross product is
        // (0, -1, 0), negated to +Y, so it suits up and has to be turned round for down.
        for (const std::vector<uint32_t>& order : {std::vector<uint32_t>{0, 1, 2}, {0, 2, 1}}) {
            const MeshRef mesh = engine::Mesh::fromArrays(positions, normals, order);
            ASSERT_TRUE(mesh);
            const auto& i = mesh->indices();
            // The corners are looked up in the input positions, so this relies on the mesh keeping
            // the vertex numbering and changing only the order of the indices.
            const Vec3 facing =
                -glm::cross(positions[i[1]] - positions[i[0]], positions[i[2]] - positions[i[0]]);
            EXPECT_GT(glm::dot(facing, normals[0]), 0.0f);
        }
    }
}

TEST(MeshTest, BuiltInCodeRefusesArraysThatDisagree) {
    engine::LogCapture log;
    const std::vector<Vec3> positions{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    const std::vector<Vec3> normals(3, engine::kVec3Up);
    const std::vector<Vec3> twoNormals(2, engine::kVec3Up);
    EXPECT_FALSE(engine::Mesh::fromArrays(positions, twoNormals, std::vector<uint32_t>{0, 1, 2}));
    EXPECT_FALSE(engine::Mesh::fromArrays(positions, normals, std::vector<uint32_t>{0, 1}));
    // Each call breaks just one rule, and the log must list them in the order of the calls. Here
    // three positions allow indices 0 to 2, so 3 is the first one out of range.
    EXPECT_FALSE(engine::Mesh::fromArrays(positions, normals, std::vector<uint32_t>{0, 1, 3}));
    EXPECT_EQ(log.texts(), (std::vector<std::string>{
                               "a mesh needs one normal per position (3 positions, 2 normals)",
                               "a mesh's indices must make whole triangles (2 indices)",
                               "a mesh's index 3 is out of range (3 positions)"}));
}

}  // namespace
}  // namespace testing_support
