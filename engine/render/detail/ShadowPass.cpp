#include "engine/render/detail/ShadowPass.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/StreamBuffer.h"

namespace engine {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Only the depth is kept.
constexpr std::string_view kFragmentShader = R"(
void main() {
}
)";

// The slope-scaled bias, in GL's polygon offset's units: a face seen at a
// slant from the sun spans more depth a texel, so it is pushed further.
constexpr float kSlopeBias = 2.0f;
constexpr float kConstantBias = 4.0f;
// The narrowest a caster's shadow may look from the camera, in radians:
// about five pixels of a 720-pixel-high view.
constexpr float kThinnestAngle = 0.008f;

}  // namespace

ShadowPass::~ShadowPass() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    for (Map& map : maps_) {
        glDeleteFramebuffers(1, &map.framebuffer);
        glDeleteTextures(1, &map.texture);
    }
}

bool ShadowPass::init() {
    if (!program_.build("shadow map", {kVertexShader}, {kFragmentShader},
                        {{"uViewProjection", &viewProjection_}})) {
        return false;
    }
    if (!initMap(maps_[0]) || !initMap(maps_[1])) {
        Log::error("the driver cannot draw into a depth texture; the sun casts no shadows");
        return false;
    }
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
    glBindVertexArray(0);
    return true;
}

bool ShadowPass::initMap(Map& map) {
    glGenTextures(1, &map.texture);
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, map.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kMapSize, kMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Compared in the sampler, and the comparisons of the four nearest
    // texels blended: the edges come out soft rather than stepped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);

    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &map.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return complete;
}

void ShadowPass::forget() {
    casters_ = 0;
    maps_[0].drawn = false;
    maps_[1].drawn = false;
}

void ShadowPass::dropDeadMeshes() {
    for (auto entry = meshes_.begin(); entry != meshes_.end();) {
        entry = entry->second.mesh.expired() ? meshes_.erase(entry) : std::next(entry);
    }
}

const ShadowPass::Corners& ShadowPass::corners(const MeshRef& mesh) {
    if (auto found = meshes_.find(mesh->id()); found != meshes_.end()) {
        return found->second;
    }
    dropDeadMeshes();
    Corners& corners = meshes_[mesh->id()];
    corners.mesh = mesh;
    std::map<std::array<float, 3>, uint32_t> seen;
    corners.indices.reserve(mesh->indices().size());
    for (const uint32_t index : mesh->indices()) {
        const Vec3& position = mesh->vertices()[index].position;
        const auto [at, added] = seen.try_emplace({position.x, position.y, position.z},
                                                  static_cast<uint32_t>(corners.positions.size()));
        if (added) {
            corners.positions.push_back(position);
            corners.radius = std::max(corners.radius, glm::length(position));
        }
        corners.indices.push_back(at->second);
    }
    return corners;
}

void ShadowPass::place(const Corners& corners, const glm::mat4& model) {
    const auto first = static_cast<uint32_t>(framePositions_.size());
    for (const Vec3& position : corners.positions) {
        framePositions_.push_back(Vec3(model * glm::vec4(position, 1.0f)));
    }
    for (const uint32_t index : corners.indices) {
        frameIndices_.push_back(first + index);
    }
}

void ShadowPass::draw(const std::vector<MeshRenderer*>& renderers, const ShadowFit& fit) {
    casters_ = 0;
    framePositions_.clear();
    frameIndices_.clear();
    // Thinner than this a part's shadow would be a speckle of the map.
    const float thinnest = 3.0f * fit.radius() / static_cast<float>(kMapSize);
    for (const MeshRenderer* renderer : renderers) {
        const MeshRef& mesh = renderer->mesh();
        if (!mesh || mesh->indices().empty() || !renderer->castsShadows()) {
            continue;
        }
        const glm::mat4& model = renderer->transform().localToWorldMatrix();
        const glm::mat3 placement(model);
        const Corners& shape = corners(mesh);
        float scales[3] = {glm::length(placement[0]), glm::length(placement[1]),
                           glm::length(placement[2])};
        std::sort(scales, scales + 3);
        // Of its three widths, the middle one: a wall is thin but wide, a
        // bullet thin in two ways. Far off, a part whose shadow would be a
        // few pixels wide is left out too: a crowd's limbs twenty metres off.
        const Vec3 centre(model[3]);
        const float width = shape.radius * scales[1];
        if (width < std::max(thinnest, kThinnestAngle * glm::distance(centre, fit.eye()))) {
            continue;
        }
        if (fit.mayCast(centre, shape.radius * scales[2])) {
            place(shape, model);
            ++casters_;
        }
    }
    upload();

    drawing_ = 1 - drawing_;
    Map& map = maps_[drawing_];
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glViewport(0, 0, kMapSize, kMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (!frameIndices_.empty()) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(kSlopeBias, kConstantBias);
        program_.use();
        glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(fit.viewProjection()));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(frameIndices_.size()), GL_UNSIGNED_INT,
                       nullptr);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glCullFace(GL_BACK);
        glBindVertexArray(0);
    }
    // The raster threads of a software driver start on the map while the
    // lit pass is handed over.
    glFlush();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    map.textureMatrix = fit.textureMatrix();
    map.drawn = true;

    // With no map of the frame before (the first frame, or the first after
    // frames without shadows) the frame reads its own, and waits for it.
    const Map& read = maps_[1 - drawing_].drawn ? maps_[1 - drawing_] : map;
    readMatrix_ = read.textureMatrix;
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, read.texture);
    glActiveTexture(GL_TEXTURE0);
}

void ShadowPass::upload() {
    if (frameIndices_.empty()) {
        return;
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    streamToBuffer(GL_ARRAY_BUFFER, vertexBufferBytes_, framePositions_.data(),
                   framePositions_.size() * sizeof(Vec3));
    streamToBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBufferBytes_, frameIndices_.data(),
                   frameIndices_.size() * sizeof(uint32_t));
}

}  // namespace engine
