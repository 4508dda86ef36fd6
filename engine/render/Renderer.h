#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/render/RenderSettings.h"
#include "engine/scene/EngineSystem.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Camera;
class Screen;
class TextureCache;

// Draws the frame into the bound framebuffer at the end of the engine's
// frame: the main camera's background (stars or a plain colour), the lit
// meshes, lines and particles, then the interface on top. Needs a current
// OpenGL 3.3 core or ES 3.0 context, the one it was made on; headless runs
// go without one, and the drawing components work the same. It does not
// swap buffers: the window does, after the frame.
class Renderer : public EngineSystem {
public:
    // The renderer, or none with a log line when its shaders do not build.
    static std::unique_ptr<Renderer> create();
    ~Renderer() override;

    RenderSettings& settings() { return settings_; }
    // Paints the interface each frame after the scene; not owned, may be none.
    void setUiPainter(UiPainter* painter) { painter_ = painter; }
    UiPainter* uiPainter() const { return painter_; }

    // Takes the engine's screen, at whose size render() draws.
    void joined(const Services& services) override;
    void render() override;
    // Draws one frame of `size` pixels.
    void renderFrame(glm::ivec2 size);

    // Instanced mesh draw calls of the last frame.
    int32_t meshDrawCalls() const;
    // Meshes drawn into the last frame's shadow map.
    int32_t shadowCasters() const;
    // Mesh copies inside the view that the last frame left out, found
    // hidden behind nearer ones.
    int32_t hiddenMeshCopies() const;
    const TextureCache& textures() const;

private:
    // The GL side, which game code has no business seeing.
    struct Passes;

    Renderer();
    bool init();
    void drawScene(const Camera& camera, glm::ivec2 size);

    // The engine's screen, once the engine has taken the renderer in.
    const Screen* screen_ = nullptr;
    RenderSettings settings_;
    UiPainter* painter_ = nullptr;
    std::unique_ptr<Passes> passes_;
    UiDrawList uiList_;
};

}  // namespace engine
