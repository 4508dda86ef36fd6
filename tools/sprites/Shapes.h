#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <initializer_list>
#include <vector>

// Signed distances to simple shapes (negative inside), in the canvas's
// coordinates, and the ways to combine them.
namespace sprites::shapes {

using glm::vec2;

inline float circle(vec2 p, vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

// A rectangle with rounded corners; `half` is half its size.
inline float box(vec2 p, vec2 centre, vec2 half, float rounding = 0.0f) {
    const vec2 q = glm::abs(p - centre) - half + vec2(rounding);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - rounding;
}

// A line from a to b with round ends, `radius` thick on each side.
inline float segment(vec2 p, vec2 a, vec2 b, float radius) {
    const vec2 pa = p - a;
    const vec2 ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

// Any simple polygon, corners in order.
inline float polygon(vec2 p, const std::vector<vec2>& corners) {
    float distance = glm::dot(p - corners[0], p - corners[0]);
    float sign = 1.0f;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i, ++i) {
        const vec2 e = corners[j] - corners[i];
        const vec2 w = p - corners[i];
        const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        distance = std::min(distance, glm::dot(b, b));
        const bool c1 = p.y >= corners[i].y;
        const bool c2 = p.y < corners[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
            sign = -sign;
        }
    }
    return sign * std::sqrt(distance);
}

// The band `width` wide on either side of a shape's edge.
inline float outline(float distance, float width) {
    return std::abs(distance) - width;
}
inline float unite(float a, float b) {
    return std::min(a, b);
}
inline float subtract(float from, float cut) {
    return std::max(from, -cut);
}
inline float intersect(float a, float b) {
    return std::max(a, b);
}
// Grows a shape by `amount` (shrinks when negative).
inline float grow(float distance, float amount) {
    return distance - amount;
}

// `p` turned by `degrees` about `centre` (the shape then appears turned the other way).
inline vec2 turn(vec2 p, vec2 centre, float degrees) {
    const float r = degrees * 3.14159265f / 180.0f;
    const vec2 d = p - centre;
    return centre +
           vec2(d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r));
}

}  // namespace sprites::shapes
