#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/render/detail/OcclusionGrid.h"
#include "tests/engine/support/NamedCase.h"

namespace engine {
namespace {

using testing_support::CaseName;
using testing_support::NamedCase;

// A box with its face on +Z left open.
MeshRef OpenBox() {
    const MeshRef box = Mesh::box();
    std::vector<uint32_t> indices;
    for (size_t i = 0; i < box->indices().size(); i += 3) {
        bool onOpenFace = true;
        for (size_t k = 0; k < 3; ++k) {
            onOpenFace = onOpenFace && box->vertices()[box->indices()[i + k]].position.z > 0.0f;
        }
        if (!onOpenFace) {
            indices.insert(indices.end(), box->indices().begin() + static_cast<std::ptrdiff_t>(i),
                           box->indices().begin() + static_cast<std::ptrdiff_t>(i + 3));
        }
    }
    return std::make_shared<Mesh>(box->vertices(), std::move(indices));
}

// A box with one corner pushed in towards its middle: eight corners, but a
// dent where something behind may show.
MeshRef DentedBox() {
    const MeshRef box = Mesh::box();
    std::vector<Mesh::Vertex> vertices = box->vertices();
    for (Mesh::Vertex& vertex : vertices) {
        if (vertex.position == Vec3(0.5f)) {
            vertex.position = Vec3(0.1f);
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), box->indices());
}

struct SolidCase : NamedCase {
    std::function<MeshRef()> make;
    size_t corners;
};

class SolidCornersTest : public ::testing::TestWithParam<SolidCase> {};

// Only a closed convex mesh hides all that lies behind its outline from
// every side: an open one shows nothing from behind (its back faces are not
// drawn), a dented one lets the far side show through the dent.
TEST_P(SolidCornersTest, OnlyClosedConvexMeshesOfFewCornersMayHide) {
    EXPECT_EQ(OcclusionGrid::solidCorners(*GetParam().make()).size(), GetParam().corners);
}

INSTANTIATE_TEST_SUITE_P(
    Meshes, SolidCornersTest,
    ::testing::Values(SolidCase{{"Box"}, [] { return Mesh::box(Vec3(2.0f, 0.5f, 1.0f)); }, 8},
                      SolidCase{{"Ramp"}, [] { return Mesh::ramp(); }, 6},
                      SolidCase{{"Plane"}, [] { return Mesh::plane(); }, 0},
                      SolidCase{{"OpenBox"}, OpenBox, 0}, SolidCase{{"DentedBox"}, DentedBox, 0},
                      SolidCase{{"Sphere"}, [] { return Mesh::sphere(); }, 0}),
    CaseName());

struct BehindCase : NamedCase {
    // Where the unit cube in front stands, and where the small one tested.
    Vec3 solid;
    Vec3 tested;
    bool hidden;
};

// A 400 by 400 picture from a camera at the origin looking down -Z, 90
// degrees wide: a point at x, z falls 200 x / -z pixels right of the middle.
class OcclusionGridTest : public ::testing::TestWithParam<BehindCase> {
protected:
    const glm::mat4 viewProjection = glm::perspective(glm::radians(90.0f), 1.0f, 0.1f, 100.0f);
};

// The cube added as any convex solid and as a box (its outline the rim of
// the faces the eye sees) hides the same.
TEST_P(OcclusionGridTest, HidesOnlyWhatLiesWhollyBehindOneSolid) {
    const BehindCase& c = GetParam();
    const std::vector<Vec3> cube = OcclusionGrid::solidCorners(*Mesh::box());
    std::array<Vec3, 8> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = Vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    }
    const glm::mat4 placed = glm::translate(viewProjection, c.solid);
    OcclusionGrid solid;
    solid.begin({400, 400});
    solid.addSolid(solid.outline(placed, cube));
    OcclusionGrid box;
    box.begin({400, 400});
    box.addBox(box.outline(placed, corners), -c.solid, corners.front(), corners.back());
    const glm::mat4 small = glm::scale(glm::translate(viewProjection, c.tested), Vec3(0.2f));
    EXPECT_EQ(solid.hides(solid.outline(small, cube)), c.hidden);
    EXPECT_EQ(box.hides(box.outline(small, corners)), c.hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, OcclusionGridTest,
    ::testing::Values(BehindCase{{"RightBehind"}, {0, 0, -5}, {0, 0, -8}, true},
                      BehindCase{{"InFront"}, {0, 0, -5}, {0, 0, -3}, false},
                      // Its nearest face 0.1 m behind the cube's farthest one.
                      BehindCase{{"JustBehindItsBack"}, {0, 0, -5}, {0, 0, -5.7f}, true},
                      // Reaching into the cube's depth: not behind all of it.
                      BehindCase{{"WithinItsDepth"}, {0, 0, -5}, {0, 0, -5.5f}, false},
                      // The cube's outline ends 22.2 pixels right of the
                      // middle, the small one's at 22.8.
                      BehindCase{{"PeekingPastItsEdge"}, {0, 0, -5}, {0.8f, 0, -8}, false},
                      BehindCase{{"BesideIt"}, {0, 0, -5}, {3, 0, -8}, false},
                      // A solid crossing the near plane says nothing.
                      BehindCase{{"BehindASolidAtTheEye"}, {0, 0, -0.3f}, {0, 0, -8}, false}),
    CaseName());

}  // namespace
}  // namespace engine
