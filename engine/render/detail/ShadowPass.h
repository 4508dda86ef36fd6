#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/ShadowFit.h"

namespace engine {

class MeshRenderer;

// The sun's shadow map: the depth, seen along the sun, of every mesh that
// may throw a shadow into the covered part of the view (ShadowFit). Only
// the casters' faces turned away from the sun are drawn, so a lit face is
// never compared with itself and shows no speckles of false shadow; a bias
// that grows with the face's slope keeps their edges clean. A caster is
// drawn from its corners' positions alone, the corners that share a place
// made one (a box has 8 in place of the lit pass's 24). Parts thinner than
// the map's texels (bullets, thin rods), and parts far off whose shadow
// would be a few pixels wide, are left out. The casters are
// placed on the CPU and drawn in one call: a software driver spends more
// on each copy of an instanced draw than on placing its eight corners.
// A frame is lit through the map drawn in the frame before, while its own
// is drawn for the next: a software rasteriser draws in turn what it is
// handed, and reading a map in the frame that draws it would keep the main
// thread waiting for its raster threads. The shadows of what moves come a
// frame late.
class ShadowPass {
public:
    // The texture unit the lit pass reads the map from.
    static constexpr GLuint kTextureUnit = 1;

    ShadowPass() = default;
    ~ShadowPass();
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;

    // False, with a log line, when the driver offers no depth texture to
    // draw into; the scene is then drawn without shadows.
    bool init();
    // Draws the map for `fit` and binds the one drawn in the frame before
    // (in the first frame, its own) on kTextureUnit. Leaves the framebuffer
    // that was bound before bound again; the viewport is the map's.
    void draw(const std::vector<MeshRenderer*>& renderers, const ShadowFit& fit);
    // Forgets the maps drawn so far, for a frame drawn without shadows.
    void forget();
    // World to the texture coordinates and depth of the map draw() bound.
    const glm::mat4& boundMatrix() const { return readMatrix_; }
    int32_t mapSize() const { return kMapSize; }
    // Copies drawn into the last map.
    int32_t casters() const { return casters_; }

private:
    static constexpr int32_t kMapSize = 1024;

    struct Map {
        GLuint texture = 0;
        GLuint framebuffer = 0;
        glm::mat4 textureMatrix{1.0f};
        bool drawn = false;
    };
    // A mesh's triangles over its distinct positions.
    struct Corners {
        std::weak_ptr<const Mesh> mesh;
        std::vector<Vec3> positions;
        std::vector<uint32_t> indices;
        float radius = 0.0f;
    };

    const Corners& corners(const MeshRef& mesh);
    void dropDeadMeshes();
    void place(const Corners& corners, const glm::mat4& model);
    void upload();
    bool initMap(Map& map);

    GlProgram program_;
    GLint viewProjection_ = -1;
    Map maps_[2];
    // The map being drawn this frame; the other is read.
    int drawing_ = 0;
    glm::mat4 readMatrix_{1.0f};
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    size_t vertexBufferBytes_ = 0;
    size_t indexBufferBytes_ = 0;
    std::unordered_map<uint64_t, Corners> meshes_;
    // This frame's casters, placed in the world.
    std::vector<Vec3> framePositions_;
    std::vector<uint32_t> frameIndices_;
    int32_t casters_ = 0;
};

}  // namespace engine
