#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FrameView.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/StreamedGeometry.h"

namespace engine {

class LineRenderer;
class ParticleEmitter;

// Lines and particles: camera-facing quads built on the CPU each frame and
// drawn over the lit scene without writing depth. Lines and smoke-like
// particles blend over what lies behind; glowing particles add their light.
class EffectPass {
public:
    EffectPass() = default;
    EffectPass(const EffectPass&) = delete;
    EffectPass& operator=(const EffectPass&) = delete;

    bool init();
    void draw(const std::vector<LineRenderer*>& lines,
              const std::vector<ParticleEmitter*>& emitters, const FrameView& frame);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };
    // Quads of one look, a run of the frame's quads.
    struct Run {
        size_t firstQuad = 0;
        size_t quadCount = 0;
        int shape = 0;
        bool additive = false;
    };

    void addQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color);
    void addLines(const std::vector<LineRenderer*>& lines, const FrameView& frame);
    void addParticles(const std::vector<ParticleEmitter*>& emitters, bool additive,
                      const FrameView& frame);
    void closeRun(size_t firstQuad, int shape, bool additive);

    GlProgram program_;
    GLint viewProjection_ = -1;
    GLint shape_ = -1;
    StreamedGeometry geometry_;
    size_t indexedQuads_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Run> runs_;
};

}  // namespace engine
