#include "engine/render/detail/OcclusionGrid.h"

#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Fine enough that the parts of figures a few rows back are found hidden,
// coarse enough that a near solid covers few cells.
constexpr int kCellPixels = 4;
// A copy counts as behind a solid only when it is farther by this share of
// its distance: more than the depth buffer's steps out to the far plane, so
// that where a flat solid and a copy on its face would tie in the buffer,
// and the order of drawing decide, the copy is drawn.
constexpr float kDepthMargin = 2e-3f;

// Whole numbers below and above `x`, without the library's calls.
int floorToInt(float x) {
    const int whole = static_cast<int>(x);
    return whole - (x < static_cast<float>(whole) ? 1 : 0);
}

int ceilToInt(float x) {
    const int whole = static_cast<int>(x);
    return whole + (x > static_cast<float>(whole) ? 1 : 0);
}

float cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The corners of a convex outline, turning counter-clockwise.
struct Hull {
    std::array<glm::vec2, OcclusionGrid::kMaxCorners> points{};
    size_t count = 0;
};

// The convex hull of an outline's points (a monotone chain): a convex
// solid's picture is the hull of its corners' pictures.
Hull convexHull(const OcclusionGrid::Outline& outline) {
    std::array<glm::vec2, OcclusionGrid::kMaxCorners> sorted = outline.points;
    const auto before = [](const glm::vec2& a, const glm::vec2& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    };
    for (size_t i = 1; i < outline.count; ++i) {
        for (size_t j = i; j > 0 && before(sorted[j], sorted[j - 1]); --j) {
            std::swap(sorted[j], sorted[j - 1]);
        }
    }
    // The lower chain left to right, then the upper one back; each drops
    // the points that would turn it clockwise.
    std::array<glm::vec2, 2 * OcclusionGrid::kMaxCorners> chain{};
    size_t size = 0;
    const auto add = [&](const glm::vec2& point, size_t keep) {
        while (size > keep && cross(chain[size - 2], chain[size - 1], point) <= 0.0f) {
            --size;
        }
        chain[size++] = point;
    };
    for (size_t i = 0; i < outline.count; ++i) {
        add(sorted[i], 1);
    }
    const size_t lower = size;
    for (size_t i = outline.count - 1; i-- > 0;) {
        add(sorted[i], lower);
    }
    // The chain ends on its first point again.
    Hull hull;
    hull.count = std::min(size - 1, OcclusionGrid::kMaxCorners);
    std::copy_n(chain.begin(), hull.count, hull.points.begin());
    return hull;
}

// The corners round a box's outline as seen from each of the 27 regions
// round it (below, within or above its span on each axis), the region in
// the box counting as none; corner i has bit 0, 1, 2 set at its high x, y,
// z. Each region sees the faces on its side, and the outline is the rim of
// those faces: their edges that no two of them share.
struct BoxLoop {
    std::array<uint8_t, 6> corners{};
    size_t count = 0;
};

std::array<BoxLoop, 27> makeBoxLoops() {
    std::array<BoxLoop, 27> loops{};
    for (int region = 0; region < 27; ++region) {
        const int side[3] = {region % 3 - 1, region / 3 % 3 - 1, region / 9 - 1};
        // The seen faces' edges, each face's corners running one way round
        // its outward normal.
        std::array<int, 8> next{};
        next.fill(-1);
        std::vector<std::pair<int, int>> edges;
        for (int axis = 0; axis < 3; ++axis) {
            if (side[axis] == 0) {
                continue;
            }
            const int b = 1 << ((axis + 1) % 3);
            const int c = 1 << ((axis + 2) % 3);
            const int base = side[axis] > 0 ? 1 << axis : 0;
            std::array<int, 4> face = {base, base | b, base | b | c, base | c};
            if (side[axis] < 0) {
                std::swap(face[1], face[3]);
            }
            for (size_t k = 0; k < 4; ++k) {
                edges.emplace_back(face[k], face[(k + 1) % 4]);
            }
        }
        for (const auto& [from, to] : edges) {
            if (std::find(edges.begin(), edges.end(), std::pair{to, from}) == edges.end()) {
                next[static_cast<size_t>(from)] = to;
            }
        }
        BoxLoop& loop = loops[static_cast<size_t>(region)];
        const auto start = std::find_if(next.begin(), next.end(), [](int n) { return n >= 0; });
        if (start == next.end()) {
            continue;
        }
        int corner = static_cast<int>(start - next.begin());
        do {
            loop.corners[loop.count++] = static_cast<uint8_t>(corner);
            corner = next[static_cast<size_t>(corner)];
        } while (corner != static_cast<int>(start - next.begin()) && loop.count < 6);
    }
    return loops;
}

// The outline of a box whose corners are placed in `corners`, seen from
// `eye` in its own space: the rim of the faces it sees, no hull to find.
Hull boxOutline(const OcclusionGrid::Outline& corners, const Vec3& eye, const Vec3& low,
                const Vec3& high) {
    static const std::array<BoxLoop, 27> kLoops = makeBoxLoops();
    int region = 0;
    for (int axis = 2; axis >= 0; --axis) {
        region = region * 3 + (eye[axis] < low[axis] ? 0 : eye[axis] > high[axis] ? 2 : 1);
    }
    const BoxLoop& loop = kLoops[static_cast<size_t>(region)];
    Hull hull;
    hull.count = loop.count;
    float area = 0.0f;
    for (size_t i = 0; i < loop.count; ++i) {
        hull.points[i] = corners.points[loop.corners[i]];
    }
    for (size_t i = 0; i < loop.count; ++i) {
        area += cross(hull.points[0], hull.points[i], hull.points[(i + 1) % loop.count]);
    }
    // A mirrored placement turns the rim the other way on screen.
    if (area < 0.0f) {
        std::reverse(hull.points.begin(),
                     hull.points.begin() + static_cast<std::ptrdiff_t>(hull.count));
    } else if (area == 0.0f) {
        hull.count = 0;
    }
    return hull;
}

// One side of a convex outline from its lowest corner to its highest, read
// at heights that only grow: the right side going round counter-clockwise
// (`step` 1), the left one clockwise (`step` -1).
class HullSide {
public:
    HullSide(const Hull& hull, int step) : hull_(hull), step_(step) {
        for (size_t i = 1; i < hull.count; ++i) {
            if (hull.points[i].y < hull.points[at_].y) {
                at_ = i;
            }
            if (hull.points[i].y > hull.points[top_].y) {
                top_ = i;
            }
        }
        settle();
    }

    // Where the side crosses the line at height `y`, no lower than the last.
    float xAt(float y) {
        while (at_ != top_ && hull_.points[next_].y < y) {
            at_ = next_;
            settle();
        }
        if (at_ == top_) {
            return hull_.points[at_].x;
        }
        if (flat_) {
            return hull_.points[next_].x;
        }
        return hull_.points[at_].x + (y - hull_.points[at_].y) * slope_;
    }

private:
    // Takes the edge from the corner reached to the next one.
    void settle() {
        next_ = step_ > 0 ? (at_ + 1 == hull_.count ? 0 : at_ + 1)
                          : (at_ == 0 ? hull_.count - 1 : at_ - 1);
        const glm::vec2& a = hull_.points[at_];
        const glm::vec2& b = hull_.points[next_];
        flat_ = !(b.y > a.y);
        slope_ = flat_ ? 0.0f : (b.x - a.x) / (b.y - a.y);
    }

    const Hull& hull_;
    int step_;
    size_t at_ = 0;
    size_t top_ = 0;
    size_t next_ = 0;
    bool flat_ = false;
    float slope_ = 0.0f;
};

}  // namespace

std::vector<Vec3> OcclusionGrid::solidCorners(const Mesh& mesh) {
    std::vector<Vec3> corners;
    for (const Mesh::Vertex& vertex : mesh.vertices()) {
        if (std::find(corners.begin(), corners.end(), vertex.position) == corners.end()) {
            if (corners.size() == kMaxCorners) {
                return {};
            }
            corners.push_back(vertex.position);
        }
    }
    float extent = 0.0f;
    for (const Vec3& corner : corners) {
        extent = std::max(extent, glm::length(corner - corners.front()));
    }
    // Every corner on the inner side of every face, and the faces' areas
    // adding up to nothing, as on a surface with no hole in it.
    const std::vector<Mesh::Vertex>& vertices = mesh.vertices();
    const std::vector<uint32_t>& indices = mesh.indices();
    Vec3 areas(0.0f);
    float area = 0.0f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // In the game's left-handed space the plain cross product of a
        // triangle's edges points away from the side it shows.
        const Vec3& a = vertices[indices[i]].position;
        const Vec3 face = glm::cross(vertices[indices[i + 2]].position - a,
                                     vertices[indices[i + 1]].position - a);
        areas += face;
        area += glm::length(face);
        for (const Vec3& corner : corners) {
            if (glm::dot(face, corner - a) > 1e-5f * glm::length(face) * extent) {
                return {};
            }
        }
    }
    if (area <= 0.0f || glm::length(areas) > 1e-4f * area) {
        return {};
    }
    return corners;
}

void OcclusionGrid::begin(glm::ivec2 screen) {
    cells_ = glm::max((screen + (kCellPixels - 1)) / kCellPixels, glm::ivec2(0));
    pixelsToCells_ = glm::vec2(screen) * (0.5f / kCellPixels);
    depth_.assign(static_cast<size_t>(cells_.x) * static_cast<size_t>(cells_.y),
                  std::numeric_limits<float>::infinity());
}

OcclusionGrid::Outline OcclusionGrid::outline(const glm::mat4& modelViewProjection,
                                              std::span<const Vec3> corners) const {
    Outline out;
    out.count = std::min(corners.size(), kMaxCorners);
    out.nearest = std::numeric_limits<float>::infinity();
    out.farthest = 0.0f;
    out.usable = out.count > 0;
    for (size_t i = 0; i < out.count; ++i) {
        const glm::vec4 clip = modelViewProjection * glm::vec4(corners[i], 1.0f);
        if (!(clip.w > 0.0f && clip.z >= -clip.w && clip.z <= clip.w)) {
            out.usable = false;
            return out;
        }
        // From clip space to cells, counted from the picture's lower left.
        out.points[i] = (glm::vec2(clip) / clip.w + 1.0f) * pixelsToCells_;
        out.nearest = std::min(out.nearest, clip.w);
        out.farthest = std::max(out.farthest, clip.w);
    }
    return out;
}

template <class MakeHull>
void OcclusionGrid::cover(const Outline& solid, MakeHull makeHull) {
    if (!solid.usable || solid.count < 3 || depth_.empty()) {
        return;
    }
    // A solid that spans fewer than two whole cells either way covers
    // hardly any, and most of a crowd's far parts are that small.
    glm::vec2 low = solid.points[0];
    glm::vec2 high = solid.points[0];
    for (size_t i = 1; i < solid.count; ++i) {
        low = glm::min(low, solid.points[i]);
        high = glm::max(high, solid.points[i]);
    }
    if (floorToInt(high.x) - ceilToInt(low.x) < 2 || floorToInt(high.y) - ceilToInt(low.y) < 2) {
        return;
    }
    const Hull hull = makeHull();
    if (hull.count < 3) {
        return;
    }
    // Each row of cells whose lower and upper edges both cross the outline
    // is covered between the two crossings' inner ends: a cell lies inside a
    // convex outline when its four corners do. The cells are whole pixels,
    // so every pixel centre is half a pixel inside its cell, farther than
    // the rasteriser moves any edge.
    const int firstRow = std::max(ceilToInt(low.y), 0);
    const int endRow = std::min(floorToInt(high.y), cells_.y);
    HullSide left(hull, -1);
    HullSide right(hull, 1);
    float belowLeft = left.xAt(static_cast<float>(firstRow));
    float belowRight = right.xAt(static_cast<float>(firstRow));
    for (int row = firstRow; row < endRow; ++row) {
        const float aboveLeft = left.xAt(static_cast<float>(row + 1));
        const float aboveRight = right.xAt(static_cast<float>(row + 1));
        const int firstColumn = std::max(ceilToInt(std::max(belowLeft, aboveLeft)), 0);
        const int endColumn = std::min(floorToInt(std::min(belowRight, aboveRight)), cells_.x);
        float* cells = depth_.data() + static_cast<size_t>(row) * static_cast<size_t>(cells_.x);
        for (int column = firstColumn; column < endColumn; ++column) {
            cells[column] = std::min(cells[column], solid.farthest);
        }
        belowLeft = aboveLeft;
        belowRight = aboveRight;
    }
}

void OcclusionGrid::addSolid(const Outline& solid) {
    cover(solid, [&solid] { return convexHull(solid); });
}

void OcclusionGrid::addBox(const Outline& corners, const Vec3& eye, const Vec3& low,
                           const Vec3& high) {
    cover(corners, [&] { return boxOutline(corners, eye, low, high); });
}

bool OcclusionGrid::hides(const Outline& bounds) const {
    if (!bounds.usable || depth_.empty()) {
        return false;
    }
    glm::vec2 low = bounds.points[0];
    glm::vec2 high = bounds.points[0];
    for (size_t i = 1; i < bounds.count; ++i) {
        low = glm::min(low, bounds.points[i]);
        high = glm::max(high, bounds.points[i]);
    }
    const int firstColumn = std::max(floorToInt(low.x), 0);
    const int lastColumn = std::min(floorToInt(high.x), cells_.x - 1);
    const int firstRow = std::max(floorToInt(low.y), 0);
    const int lastRow = std::min(floorToInt(high.y), cells_.y - 1);
    const float nearest = bounds.nearest * (1.0f - kDepthMargin);
    for (int row = firstRow; row <= lastRow; ++row) {
        const float* cells =
            depth_.data() + static_cast<size_t>(row) * static_cast<size_t>(cells_.x);
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!(cells[column] < nearest)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine
