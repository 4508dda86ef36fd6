/*
 * Turns lines and particles into quads in one shared vertex list and draws them in up to three
 * runs. draw() rebuilds the list on each call: lines first, then blended particles, then additive
 * ones. closeRun() records which quads belong to which look, so one vertex upload serves several
 * draw calls that differ in shape and blending. Quads keep the order of their lists and are not
 * sorted by distance.
 */
#include "engine/render/detail/EffectPass.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string_view>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"

namespace engine {
namespace {

// These values are sent as uShape; the fragment shader compares against 0 to tell lines from
// particles.
constexpr int kLineShape = 0;
constexpr int kParticleShape = 1;

// aUv, aColor, vUv and vColor are not declared here; they come from
// StreamedGeometry::kVertexInputs, which init() puts in front.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Lines fade across their width; particles are soft round spots.
constexpr std::string_view kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
uniform int uShape;
out vec4 fragColor;
void main() {
    vec2 centred = vUv * 2.0 - 1.0;
    float edge = uShape == 0 ? abs(centred.y) : length(centred);
    float coverage = 1.0 - smoothstep(0.5, 1.0, edge);
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

}  // namespace

bool EffectPass::init() {
    if (!program_.build("effect", {StreamedGeometry::kVertexInputs, kVertexShader},
                        {kFragmentShader},
                        {{"uViewProjection", &viewProjection_}, {"uShape", &shape_}})) {
        return false;
    }
    geometry_.create<Vertex>();
    return true;
}

// Corners go around the quad, a to b to c to d. The index pattern in draw() splits it along a to
// c, so a caller that mixes up the order gets a folded quad.
void EffectPass::addQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                         const Color& color) {
    vertices_.push_back({a, {0.0f, 0.0f}, color});
    vertices_.push_back({b, {1.0f, 0.0f}, color});
    vertices_.push_back({c, {1.0f, 1.0f}, color});
    vertices_.push_back({d, {0.0f, 1.0f}, color});
}

// Counts the quads added since firstQuad. With 3 line quads before it and 20 vertices now, the run
// is 20 / 4 - 3 = 2 quads long. An empty run is left out, which lets draw() stop early when
// nothing was added.
void EffectPass::closeRun(size_t firstQuad, int shape, bool additive) {
    const size_t quads = vertices_.size() / 4 - firstQuad;
    if (quads > 0) {
        runs_.push_back({firstQuad, quads, shape, additive});
    }
}

void EffectPass::addLines(const std::vector<LineRenderer*>& lines, const FrameView& frame) {
    const size_t first = vertices_.size() / 4;
    for (const LineRenderer* line : lines) {
        const auto& points = line->points();
        const Transform& placement = line->transform();
        const float halfWidth = line->width * 0.5f;
        // Writing i + 1 < size avoids the unsigned wrap of size - 1 for an empty list; fewer than
        // two points give no segment.
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Vec3 from = placement.transformPoint(points[i]);
            const Vec3 to = placement.transformPoint(points[i + 1]);
            const Vec3 along = to - from;
            // The ribbon lies across the line and across the view of it.
            Vec3 side = glm::cross(along, frame.cameraPosition - (from + to) * 0.5f);
            const float length = glm::length(side);
            // The cross product vanishes when the segment has no length or points straight at the
            // camera. There is no side direction then, and the division below would fail.
            if (length < 1e-6f) {
                continue;
            }
            // Makes side exactly half a width long: for a width of 0.2 and a length of 5, the
            // factor is 0.02 and the result 0.1.
            side *= halfWidth / length;
            addQuad(from - side, to - side, to + side, from + side, line->color);
        }
    }
    closeRun(first, kLineShape, false);
}

void EffectPass::addParticles(const std::vector<ParticleEmitter*>& emitters, bool additive,
                              const FrameView& frame) {
    const size_t first = vertices_.size() / 4;
    for (const ParticleEmitter* emitter : emitters) {
        // draw() calls this once for each value of additive, so an emitter's particles land in
        // exactly one of the two runs.
        if (emitter->settings().additive != additive) {
            continue;
        }
        for (const ParticleEmitter::Particle& particle : emitter->particles()) {
            const float half = emitter->sizeAt(particle) * 0.5f;
            // Using the camera's own axes keeps the quad parallel to the screen from wherever it
            // is seen.
            const Vec3 right = frame.cameraRight * half;
            const Vec3 up = frame.cameraUp * half;
            const Vec3& p = particle.position;
            addQuad(p - right - up, p + right - up, p + right + up, p - right + up,
                    emitter->colorAt(particle));
        }
    }
    closeRun(first, kParticleShape, additive);
}

void EffectPass::draw(const std::vector<LineRenderer*>& lines,
                      const std::vector<ParticleEmitter*>& emitters, const FrameView& frame) {
    vertices_.clear();
    runs_.clear();
    addLines(lines, frame);
    addParticles(emitters, false, frame);
    addParticles(emitters, true, frame);
    if (runs_.empty()) {
        return;
    }

    geometry_.bind();
    geometry_.stream(GL_ARRAY_BUFFER, vertices_.data(), vertices_.size() * sizeof(Vertex));
    const size_t quads = vertices_.size() / 4;
    // The index buffer grows to twice the need, so it is not rebuilt at each small increase: 10
    // quads make indices for 20, which is 120 indices, and it stays until more than 20 are needed.
    if (quads > indexedQuads_) {
        // Every quad has the same two triangles, so the indices are made
        // once for the most quads seen.
        indexedQuads_ = quads * 2;
        indices_.clear();
        for (size_t q = 0; q < indexedQuads_; ++q) {
            const auto v = static_cast<uint32_t>(q * 4);
            indices_.insert(indices_.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)), indices_.data(),
                     GL_STATIC_DRAW);
    }

    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glEnable(GL_DEPTH_TEST);
    // The depth test still hides effects behind meshes, but they write no depth, so overlapping
    // soft quads do not cut each other out.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    for (const Run& run : runs_) {
        if (run.additive) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        } else {
            // Alpha has its own factors so that coverage builds up: 0.5 drawn over 0.5 gives 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        }
        glUniform1i(shape_, run.shape);
        // Six indices make a quad, so a run that starts at quad 3 begins 3 * 6 * 4 = 72 bytes into
        // the index buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstQuad * 6 * sizeof(uint32_t)));
    }
    glDisable(GL_BLEND);
    // Depth writes go back on, or the next depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine
