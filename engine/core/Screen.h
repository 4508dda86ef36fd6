#pragma once

#include "engine/core/Math.h"

namespace engine {

// The size of the screen (the window's drawable area) in pixels: the
// interface lays itself out on it and the renderer draws at it. The
// application keeps it equal to the window; headless runs keep the default.
class Screen {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 pixels) { size_ = pixels; }

private:
    Vec2 size_{1920.0f, 1080.0f};
};

}  // namespace engine
