#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/image/Bitmap.h"

namespace engine {

// One corner of an interface triangle: screen pixels with the origin at the
// lower left; texture coordinates run 0 to 1 across the bitmap, (0, 0) at
// its upper left.
struct UiVertex {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
    Color color{1.0f};
};

// A run of triangles drawn with one bitmap (none draws the plain vertex
// colour). Commands are drawn in order, later ones on top, alpha blended.
struct UiDrawCommand {
    const Bitmap* bitmap = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// What the interface draws in one frame. Cleared and refilled every frame;
// its vectors keep their capacity, so a warm frame allocates nothing.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

// Whatever paints the interface over the 3D scene; the renderer asks it once
// a frame, after the scene is drawn.
class UiPainter {
public:
    virtual ~UiPainter() = default;
    virtual void paint(Vec2 screenSize, UiDrawList& out) = 0;
};

}  // namespace engine
