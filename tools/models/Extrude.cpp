#include "tools/models/Extrude.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace models {

namespace {

float cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Twice the signed area: its sign tells which way the corners turn.
float signedArea(const std::vector<glm::vec2>& outline) {
    float area = 0.0f;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i, ++i) {
        area += cross(outline[j], outline[i]);
    }
    return area;
}

bool inside(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return cross(b - a, p - a) >= 0.0f && cross(c - b, p - b) >= 0.0f &&
           cross(a - c, p - c) >= 0.0f;
}

void addTriangle(Triangles& into, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal) {
    // Wound by the normal, so the outline's own turning does not matter.
    if (glm::dot(glm::cross(b - a, c - a), normal) < 0.0f) {
        std::swap(b, c);
    }
    const auto first = static_cast<uint32_t>(into.positions.size());
    for (const glm::vec3& corner : {a, b, c}) {
        into.positions.push_back(corner);
        into.normals.push_back(normal);
    }
    into.indices.insert(into.indices.end(), {first, first + 1, first + 2});
}

}  // namespace

// The picture's right is the thing's right (or, seen from the side, its
// front), which glTF's +X is not: its +X is the left of a model facing +Z.
glm::vec3 place(glm::vec2 at, float height, const Footprint& footprint) {
    const glm::vec2 size = footprint.high - footprint.low;
    const float across = (at.x - footprint.low.x) / size.x - 0.5f;
    const float down = (at.y - footprint.low.y) / size.y - 0.5f;
    if (footprint.view == looks::View::Side) {
        return {-height, -down, across};
    }
    return {-across, height, -down};
}

Footprint footprintOf(const looks::Look& look) {
    Footprint footprint{glm::vec2(1.0f), glm::vec2(0.0f), look.view};
    for (const looks::Part& part : look.parts) {
        for (const looks::Slab& slab : part.slabs) {
            for (const glm::vec2& corner : slab.outline) {
                footprint.low = glm::min(footprint.low, corner);
                footprint.high = glm::max(footprint.high, corner);
            }
        }
    }
    return footprint;
}

std::vector<uint32_t> triangulate(const std::vector<glm::vec2>& outline) {
    if (outline.size() < 3) {
        return {};
    }
    std::vector<uint32_t> left(outline.size());
    for (uint32_t i = 0; i < left.size(); ++i) {
        left[i] = i;
    }
    if (signedArea(outline) < 0.0f) {
        std::reverse(left.begin(), left.end());
    }
    std::vector<uint32_t> corners;
    while (left.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < left.size() && !clipped; ++i) {
            const size_t before = (i + left.size() - 1) % left.size();
            const size_t after = (i + 1) % left.size();
            const glm::vec2 a = outline[left[before]];
            const glm::vec2 b = outline[left[i]];
            const glm::vec2 c = outline[left[after]];
            if (cross(b - a, c - b) <= 0.0f) {
                continue;
            }
            const bool empty = std::none_of(left.begin(), left.end(), [&](uint32_t other) {
                return other != left[before] && other != left[i] && other != left[after] &&
                       inside(outline[other], a, b, c);
            });
            if (empty) {
                corners.insert(corners.end(), {left[before], left[i], left[after]});
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
            }
        }
        if (!clipped) {
            // No ear left: the outline crosses itself.
            return {};
        }
    }
    corners.insert(corners.end(), left.begin(), left.end());
    return corners;
}

bool extrude(const looks::Slab& slab, const Footprint& footprint, Triangles& into) {
    const std::vector<uint32_t> caps = triangulate(slab.outline);
    if (caps.empty()) {
        return false;
    }
    const std::vector<glm::vec2>& outline = slab.outline;
    // The way the blocks rise, whichever way the picture looks.
    const glm::vec3 rise = place(outline[0], 1.0f, footprint) - place(outline[0], 0.0f, footprint);
    for (size_t i = 0; i < caps.size(); i += 3) {
        for (const auto& [height, normal] :
             {std::pair{slab.top, rise}, std::pair{slab.bottom, -rise}}) {
            addTriangle(into, place(outline[caps[i]], height, footprint),
                        place(outline[caps[i + 1]], height, footprint),
                        place(outline[caps[i + 2]], height, footprint), normal);
        }
    }
    // A side faces away from the inside the outline encloses, which lies
    // left of each edge of a counter-clockwise outline; the move into glTF's
    // axes keeps which side of an edge a point is on.
    const float turning = signedArea(outline) < 0.0f ? -1.0f : 1.0f;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i, ++i) {
        const glm::vec2 edge = outline[i] - outline[j];
        if (glm::dot(edge, edge) == 0.0f) {
            continue;
        }
        const glm::vec2 outside = turning * glm::vec2(edge.y, -edge.x);
        const glm::vec3 a = place(outline[j], slab.bottom, footprint);
        const glm::vec3 b = place(outline[i], slab.bottom, footprint);
        const glm::vec3 away = place(outline[j] + outside, slab.bottom, footprint) - a;
        glm::vec3 normal = glm::normalize(glm::cross(b - a, rise));
        if (glm::dot(normal, away) < 0.0f) {
            normal = -normal;
        }
        const glm::vec3 up = (slab.top - slab.bottom) * rise;
        addTriangle(into, a, b, b + up, normal);
        addTriangle(into, a, b + up, a + up, normal);
    }
    return true;
}

}  // namespace models
