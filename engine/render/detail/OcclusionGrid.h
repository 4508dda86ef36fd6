#pragma once

#include <array>
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

// A coarse picture of the frame's depth, a cell of a few pixels at a time,
// built from the solid convex copies it is given, to leave out copies that
// stand wholly behind them. A cell keeps a depth only where one solid covers
// all of it, and then that solid's farthest distance, so a copy found hidden
// has every pixel behind something drawn: leaving it out changes no pixel.
class OcclusionGrid {
public:
    // At most so many corners make an outline.
    static constexpr size_t kMaxCorners = 8;

    // Where a set of corners falls on screen (in cells) and how far from
    // the camera they lie.
    struct Outline {
        std::array<glm::vec2, kMaxCorners> points{};
        size_t count = 0;
        float nearest = 0.0f;
        float farthest = 0.0f;
        // False when a corner lies before the near plane or past the far
        // one: the outline then says nothing and is neither added nor hidden.
        bool usable = false;
    };

    // The corners of a mesh that is a closed convex solid of at most
    // kMaxCorners corners (a box, a wedge), which may then hide others;
    // none for any other mesh.
    static std::vector<Vec3> solidCorners(const Mesh& mesh);

    // Starts an empty picture of `screen` pixels.
    void begin(glm::ivec2 screen);
    // The outline of `corners` (at most kMaxCorners, in the copy's own
    // space) placed by `modelViewProjection`.
    Outline outline(const glm::mat4& modelViewProjection, std::span<const Vec3> corners) const;
    // Marks the cells that the outline of a closed convex solid covers
    // wholly: a solid of that shape hides whatever lies behind it there.
    void addSolid(const Outline& solid);
    // The same for a box, given the outline of its corners (corner i at the
    // high x, y, z of `low`..`high` where bit 0, 1, 2 of i is set) and the
    // eye in the box's own space: faster, as a box's outline is the rim of
    // the faces the eye sees.
    void addBox(const Outline& corners, const Vec3& eye, const Vec3& low, const Vec3& high);
    // True when every cell the outline touches holds something nearer than
    // its nearest corner, so a copy inside the outline shows nowhere.
    bool hides(const Outline& bounds) const;

private:
    // Fills the cells wholly inside the convex outline `makeHull` gives, if
    // the solid is large enough on screen to cover any.
    template <class MakeHull>
    void cover(const Outline& solid, MakeHull makeHull);

    glm::ivec2 cells_{0};
    glm::vec2 pixelsToCells_{0.0f};
    std::vector<float> depth_;
};

}  // namespace engine
