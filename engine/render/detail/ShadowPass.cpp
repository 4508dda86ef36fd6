#include "engine/render/detail/ShadowPass.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

// Only the depth is kept.
constexpr std::string_view kFragmentShader = R"(
void main() {
}
)";

constexpr GLuint kFirstPlacementAttribute = 2;
constexpr GLuint kPlacementAttributes = 4;
// The slope-scaled bias, in GL's polygon offset's units: a face seen at a
// slant from the sun spans more depth a texel, so it is pushed further.
constexpr float kSlopeBias = 2.0f;
constexpr float kConstantBias = 4.0f;

// A mesh's triangles over its distinct positions.
struct Corners {
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
};

Corners weldCorners(const Mesh& mesh) {
    Corners corners;
    std::map<std::array<float, 3>, uint32_t> seen;
    corners.indices.reserve(mesh.indices().size());
    for (const uint32_t index : mesh.indices()) {
        const Vec3& position = mesh.vertices()[index].position;
        const auto [at, added] = seen.try_emplace({position.x, position.y, position.z},
                                                  static_cast<uint32_t>(corners.positions.size()));
        if (added) {
            corners.positions.push_back(position);
        }
        corners.indices.push_back(at->second);
    }
    return corners;
}

}  // namespace

ShadowPass::~ShadowPass() {
    for (auto& [id, gpu] : meshes_) {
        release(gpu);
    }
    glDeleteBuffers(1, &placementBuffer_);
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
    glGenBuffers(1, &placementBuffer_);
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

void ShadowPass::release(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
}

void ShadowPass::dropDeadMeshes() {
    for (auto entry = meshes_.begin(); entry != meshes_.end();) {
        if (entry->second.mesh.expired()) {
            release(entry->second);
            entry = meshes_.erase(entry);
        } else {
            ++entry;
        }
    }
}

ShadowPass::GpuMesh& ShadowPass::gpuMesh(const MeshRef& mesh) {
    if (auto found = meshes_.find(mesh->id()); found != meshes_.end()) {
        return found->second;
    }
    dropDeadMeshes();
    GpuMesh& gpu = meshes_[mesh->id()];
    gpu.mesh = mesh;
    const Corners corners = weldCorners(*mesh);
    gpu.indexCount = static_cast<GLsizei>(corners.indices.size());
    for (const Vec3& position : corners.positions) {
        gpu.radius = std::max(gpu.radius, glm::length(position));
    }
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.positions.size() * sizeof(Vec3)),
                 corners.positions.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(corners.indices.size() * sizeof(uint32_t)),
                 corners.indices.data(), GL_STATIC_DRAW);
    for (GLuint i = 0; i < kPlacementAttributes; ++i) {
        glEnableVertexAttribArray(kFirstPlacementAttribute + i);
        glVertexAttribDivisor(kFirstPlacementAttribute + i, 1);
    }
    glBindVertexArray(0);
    return gpu;
}

void ShadowPass::draw(const std::vector<MeshRenderer*>& renderers, const ShadowFit& fit) {
    casters_ = 0;
    // Thinner than this a part's shadow would be a speckle of the map.
    const float thinnest = 3.0f * fit.radius() / static_cast<float>(kMapSize);
    for (const MeshRenderer* renderer : renderers) {
        const MeshRef& mesh = renderer->mesh();
        if (!mesh || mesh->indices().empty() || !renderer->castsShadows()) {
            continue;
        }
        const glm::mat4& model = renderer->transform().localToWorldMatrix();
        const glm::mat3 placement(model);
        GpuMesh& gpu = gpuMesh(mesh);
        float scales[3] = {glm::length(placement[0]), glm::length(placement[1]),
                           glm::length(placement[2])};
        std::sort(scales, scales + 3);
        // Of its three widths, the middle one: a wall is thin but wide, a
        // bullet thin in two ways.
        if (gpu.radius * scales[1] < thinnest) {
            continue;
        }
        if (fit.mayCast(Vec3(model[3]), gpu.radius * scales[2])) {
            gpu.placements.push_back(model);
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
    if (!framePlacements_.empty()) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(kSlopeBias, kConstantBias);
        program_.use();
        glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(fit.viewProjection()));
        drawCasters();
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

    const Map& read = maps_[1 - drawing_];
    bound_ = read.drawn;
    if (bound_) {
        glActiveTexture(GL_TEXTURE0 + kTextureUnit);
        glBindTexture(GL_TEXTURE_2D, read.texture);
        glActiveTexture(GL_TEXTURE0);
    }
}

void ShadowPass::upload() {
    framePlacements_.clear();
    for (auto& [id, gpu] : meshes_) {
        gpu.firstPlacement = framePlacements_.size();
        framePlacements_.insert(framePlacements_.end(), gpu.placements.begin(),
                                gpu.placements.end());
    }
    if (framePlacements_.empty()) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, placementBuffer_);
    const size_t bytes = framePlacements_.size() * sizeof(glm::mat4);
    if (bytes > placementBufferBytes_) {
        placementBufferBytes_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(placementBufferBytes_), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), framePlacements_.data());
}

void ShadowPass::drawCasters() {
    for (auto& [id, gpu] : meshes_) {
        if (gpu.placements.empty()) {
            continue;
        }
        glBindVertexArray(gpu.vertexArray);
        // GL 3.3 has no base instance: the placements' pointers move to
        // where this mesh's copies start in the shared buffer.
        const size_t base = gpu.firstPlacement * sizeof(glm::mat4);
        for (GLuint i = 0; i < kPlacementAttributes; ++i) {
            glVertexAttribPointer(kFirstPlacementAttribute + i, 4, GL_FLOAT, GL_FALSE,
                                  sizeof(glm::mat4),
                                  reinterpret_cast<const void*>(base + i * sizeof(glm::vec4)));
        }
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(gpu.placements.size()));
        casters_ += static_cast<int32_t>(gpu.placements.size());
        gpu.placements.clear();
    }
}

}  // namespace engine
