#pragma once

#include <epoxy/gl.h>

#include "engine/render/FrameView.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/detail/GlProgram.h"

namespace engine {

// The starfield behind the scene, at an infinite distance, so it turns with
// the camera and never moves with it: the nebula's veils, fixed stars and
// the settings' planet, lit by the sun.
class SkyPass {
public:
    SkyPass() = default;
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    bool init();
    void draw(const FrameView& frame, const RenderSettings& settings, const Color& clearColor);

private:
    // One piece of the sky: a program and its vertices.
    struct Layer {
        GlProgram program;
        GLint rotationProjection = -1;
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei count = 0;

        ~Layer();
        void use(const glm::mat4& rotationProjection) const;
    };

    bool initNebula();
    bool initStars();
    bool initPlanet();
    void drawPlanet(const RenderSettings& settings, const glm::mat4& rotationProjection);

    Layer nebula_;
    GLint nebulaClear_ = -1;
    GLint nebulaInner_ = -1;
    GLint nebulaOuter_ = -1;
    Layer stars_;
    Layer planet_;
    GLint planetMiddle_ = -1;
    GLint planetRight_ = -1;
    GLint planetUp_ = -1;
    GLint planetColor_ = -1;
    GLint planetSun_ = -1;
};

}  // namespace engine
