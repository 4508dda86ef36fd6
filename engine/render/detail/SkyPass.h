#pragma once

#include <epoxy/gl.h>

#include "engine/render/FrameView.h"
#include "engine/render/detail/GlProgram.h"

namespace engine {

// The starfield behind the scene: fixed stars at an infinite distance, so
// they turn with the camera and never move with it.
class SkyPass {
public:
    SkyPass() = default;
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    bool init();
    void draw(const FrameView& frame);

private:
    GlProgram program_;
    GLint rotationProjection_ = -1;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLsizei starCount_ = 0;
};

}  // namespace engine
