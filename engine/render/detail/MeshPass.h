#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/FrameView.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class MeshRenderer;

// Draws the mesh renderers with the lit shader: one instanced draw call per
// mesh, with each renderer's placement and material as instance data.
class MeshPass {
public:
    MeshPass() = default;
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    bool init();
    void draw(const std::vector<MeshRenderer*>& renderers, const FrameView& frame,
              const RenderSettings& settings);
    // Draw calls of the last frame.
    int32_t drawCalls() const { return drawCalls_; }

private:
    // What one drawn copy of a mesh needs, laid out as the shader reads it.
    struct Instance {
        glm::vec4 model[4];
        glm::vec4 normalMatrix[3];
        glm::vec4 color;
        glm::vec4 emission;
    };
    struct GpuMesh {
        std::weak_ptr<const Mesh> mesh;
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        std::vector<Instance> instances;
        size_t firstInstance = 0;
    };

    GpuMesh& gpuMesh(const MeshRef& mesh);
    void release(GpuMesh& gpu);
    void dropDeadMeshes();

    GlProgram program_;
    GLint viewProjection_ = -1;
    GLint cameraPosition_ = -1;
    GLint lightDirection_ = -1;
    GLint lightColor_ = -1;
    GLint ambient_ = -1;
    GLint fogColor_ = -1;
    GLint fogRange_ = -1;
    GLuint instanceBuffer_ = 0;
    size_t instanceBufferBytes_ = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::vector<Instance> frameInstances_;
    int32_t drawCalls_ = 0;
};

}  // namespace engine
