#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/FrameView.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/OcclusionGrid.h"
#include "engine/render/detail/Sunlight.h"

namespace engine {

class MeshRenderer;

// Draws the mesh renderers with the lit shader: an instanced draw call per
// mesh, with each renderer's placement and material as instance data. The
// copies that stand wholly nearer than the fog starts are drawn with a
// shader that skips the fog, which is most of them in play and saves a
// distance a pixel; the others make a second draw call of their mesh.
// Faceted meshes (boxes, ramps: flat faces) are lit a vertex at a time over
// shared corners, smooth ones (spheres, capsules) a pixel at a time; the
// picture is the same, and a box costs the software rasteriser a third of
// the vertices and far less per pixel.
// Copies whose bounding sphere lies wholly outside the camera's view are
// left out: the play scene's four places are all loaded at once, and a
// frame shows one of them. So are copies wholly hidden behind nearer boxes
// (OcclusionGrid): the rows behind the front of a crowd. A long draw is cut into parts, each
// flushed to the driver as soon as it is handed over.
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
    // Copies inside the view left out of the last frame as hidden.
    int32_t hiddenCopies() const { return hiddenCopies_; }

private:
    // What one drawn copy of a mesh needs, laid out as the shader reads it.
    struct Instance {
        glm::vec4 model[4];
        glm::vec4 normalMatrix[3];
        glm::vec4 color;
        glm::vec4 emission;
    };
    // The copies out of the fog and those that may be in it.
    enum Air { kClear, kFogged, kAirs };
    // Meshes lit a pixel at a time, faceted ones lit a vertex at a time, and
    // faceted copies laid in panels.
    enum Shading { kSmooth, kFaceted, kPanelled, kShadings };
    // Lit by the whole sun, or by what the shadow map lets through.
    enum Sun { kSunlit, kShadowed, kSuns };
    struct GpuMesh {
        std::weak_ptr<const Mesh> mesh;
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        // kSmooth or kFaceted; a faceted mesh's copies with panels are kPanelled.
        Shading shading = kSmooth;
        // Of the sphere round the mesh's origin that holds all its vertices.
        float radius = 0.0f;
        // The corners of the box round its vertices.
        std::array<Vec3, 8> bounds{};
        // The corners of a mesh that may hide others (OcclusionGrid), and
        // whether they are those of its bounds.
        std::vector<Vec3> solid;
        bool solidIsBounds = false;
        std::vector<Instance> instances[kAirs][kShadings];
        size_t firstInstance[kAirs][kShadings] = {};
    };
    // One variant of the lit shader and its uniforms.
    struct LitProgram {
        GlProgram program;
        GLint viewProjection = -1;
        GLint shadowMatrix = -1;
        GLint cameraPosition = -1;
        GLint lightDirection = -1;
        GLint lightColor = -1;
        GLint ambient = -1;
        GLint groundAmbient = -1;
        GLint fogColor = -1;
        GLint fogRange = -1;

        bool build(std::string_view name, std::string_view defines);
        void use(const FrameView& frame, const RenderSettings& settings, const Sunlight& sun) const;
    };

    // A copy inside the view, drawn unless it is found hidden.
    struct Candidate {
        GpuMesh* gpu;
        Air air;
        Shading shading;
        Instance instance;
        OcclusionGrid::Outline bounds;
    };

    GpuMesh& gpuMesh(const MeshRef& mesh);
    void release(GpuMesh& gpu);
    void dropDeadMeshes();
    void upload();
    void drawInstances(Air air, Shading shading);
    void drawRange(const GpuMesh& gpu, size_t firstInstance, size_t count);

    LitProgram programs_[kSuns][kAirs][kShadings];
    GLuint instanceBuffer_ = 0;
    size_t instanceBufferBytes_ = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::vector<Instance> frameInstances_;
    OcclusionGrid occlusion_;
    std::vector<Candidate> candidates_;
    int32_t drawCalls_ = 0;
    int32_t hiddenCopies_ = 0;
    // Triangles handed to the driver since it was last flushed.
    size_t trianglesSinceFlush_ = 0;
};

}  // namespace engine
