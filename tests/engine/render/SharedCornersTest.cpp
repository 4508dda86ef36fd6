#include <gtest/gtest.h>

#include <functional>

#include "engine/render/detail/SharedCorners.h"
#include "tests/engine/support/NamedCase.h"

namespace engine {
namespace {

using testing_support::CaseName;
using testing_support::NamedCase;

struct FacetedCase : NamedCase {
    std::function<MeshRef()> make;
    // At most this many vertices once the corners are shared.
    size_t mostVertices;
};

class SharedCornersTest : public ::testing::TestWithParam<FacetedCase> {};

// Each triangle keeps its corners in their turn round it, so it faces the
// same side, and its last vertex carries the triangle's normal, by which
// the faceted shader lights all of it.
TEST_P(SharedCornersTest, EachTriangleKeepsItsCornersAndEndsOnItsOwnNormal) {
    const MeshRef mesh = GetParam().make();
    const SharedCorners shared = shareCorners(*mesh);
    ASSERT_EQ(shared.indices.size(), mesh->indices().size());
    EXPECT_LE(shared.vertices.size(), GetParam().mostVertices);
    for (size_t first = 0; first < shared.indices.size(); first += 3) {
        const auto corner = [](const auto& vertices, const auto& indices, size_t i) {
            return vertices[indices[i]];
        };
        const Mesh::Vertex lighting = corner(shared.vertices, shared.indices, first + 2);
        EXPECT_TRUE(lighting.normal == corner(mesh->vertices(), mesh->indices(), first).normal)
            << "triangle " << first / 3 << " is lit by another face's normal";
        // The same cycle of corners, maybe started elsewhere.
        bool sameTurn = false;
        for (size_t start = 0; start < 3; ++start) {
            bool all = true;
            for (size_t k = 0; k < 3; ++k) {
                all = all &&
                      corner(shared.vertices, shared.indices, first + (start + k) % 3).position ==
                          corner(mesh->vertices(), mesh->indices(), first + k).position;
            }
            sameTurn = sameTurn || all;
        }
        EXPECT_TRUE(sameTurn) << "triangle " << first / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(Meshes, SharedCornersTest,
                         ::testing::Values(FacetedCase{{"Box"},
                                                       [] {
                                                           return Mesh::box({2, 1, 3});
                                                       },
                                                       8},
                                           FacetedCase{{"Ramp"},
                                                       [] {
                                                           return Mesh::ramp({1, 2, 4});
                                                       },
                                                       6},
                                           FacetedCase{
                                               {"Plane"}, [] { return Mesh::plane(4, 6); }, 4}),
                         CaseName());

}  // namespace
}  // namespace engine
