#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/UiDrawList.h"

namespace engine {

// The triangles of one graphic in its own local space (positions relative to
// its pivot, before any transform). Kept between frames and rebuilt only
// when the graphic changes.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    uint32_t addVertex(Vec2 position, Vec2 uv, Color color) {
        vertices.push_back({position, uv, color});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void addTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // An axis-aligned quad; uvMin is the texture coordinate of the lower-left
    // corner and uvMax that of the upper-right one.
    void addQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color) {
        const uint32_t lowerLeft = addVertex(min, uvMin, color);
        const uint32_t upperLeft = addVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
        const uint32_t upperRight = addVertex(max, uvMax, color);
        const uint32_t lowerRight = addVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
        addTriangle(lowerLeft, upperLeft, upperRight);
        addTriangle(upperRight, lowerRight, lowerLeft);
    }
};

}  // namespace engine
