/*
 * Draws a frame in a fixed order: the shadow map, the clear, the solid meshes, the sky, the
 * effects and then the interface on top. render() takes its size from the screen that joined()
 * stored, so joined() must come first; renderFrame() is given its size and needs no screen.
 * drawScene() fills one FrameView from the camera, and the mesh, sky and effect passes share it.
 * The passes also share the GL state, so the order of the calls matters here. Without a main
 * camera the scene is skipped, but the interface is still painted.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SceneAir.h"
#include "engine/render/detail/EffectPass.h"
#include "engine/render/detail/MeshPass.h"
#include "engine/render/detail/ShadowFit.h"
#include "engine/render/detail/ShadowPass.h"
#include "engine/render/detail/SkyPass.h"
#include "engine/render/detail/Sunlight.h"
#include "engine/render/detail/UiPass.h"
#include "engine/scene/Services.h"

namespace engine {

struct Renderer::Passes {
    ShadowPass shadows;
    // False when the driver cannot draw the shadow map: no shadows then.
    bool shadowsReady = false;
    MeshPass meshes;
    SkyPass sky;
    EffectPass effects;
    UiPass ui;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}

// Defaulted here, where Passes is a complete type: its unique_ptr could not delete it from the
// header.
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::create() {
    // Plain new, since make_unique cannot reach the private constructor.
    std::unique_ptr<Renderer> renderer(new Renderer());
    if (!renderer->init()) {
        Log::error("the renderer cannot start; nothing will be drawn");
        return nullptr;
    }
    return renderer;
}

bool Renderer::init() {
    // A failure here only costs the shadows. The passes below are all required: the first that
    // fails skips the rest, and create() then drops the renderer.
    passes_->shadowsReady = passes_->shadows.init();
    return passes_->meshes.init() && passes_->sky.init() && passes_->effects.init() &&
           passes_->ui.init();
}

int32_t Renderer::meshDrawCalls() const {
    return passes_->meshes.drawCalls();
}

int32_t Renderer::shadowCasters() const {
    return passes_->shadows.casters();
}

int32_t Renderer::hiddenMeshCopies() const {
    return passes_->meshes.hiddenCopies();
}

const TextureCache& Renderer::textures() const {
    return passes_->ui.textures();
}

void Renderer::joined(const Services& services) {
    screen_ = &services.get<Screen>();
}

void Renderer::render() {
    const Vec2 size = screen_->size();
    // Rounded, not cut: a width of 1279.6 gives 1280 pixels.
    renderFrame({static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))});
}

void Renderer::renderFrame(glm::ivec2 size) {
    // An empty size would also make the aspect ratio divide by zero.
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the depth mask: with writes left off, the old depths would stay.
    glDepthMask(GL_TRUE);
    if (const Camera* camera = Camera::main()) {
        drawScene(*camera, size);
    } else {
        const Color& c = settings_.noCameraColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (painter_) {
        uiList_.clear();
        painter_->paint(Vec2(size), uiList_);
        passes_->ui.draw(uiList_, size);
    }
    // Hands the frame to the driver now: a software rasteriser then draws it
    // on its own threads while the next frame is simulated (FramePresenter).
    glFlush();
}

void Renderer::drawScene(const Camera& camera, glm::ivec2 size) {
    // The cast comes before the division: 1920 by 1080 gives 1.78, where whole numbers would give
    // 1.
    const float aspect = static_cast<float>(size.x) / size.y;
    FrameView frame;
    frame.view = camera.viewMatrix();
    frame.projection = camera.projectionMatrix(aspect);
    frame.viewProjection = frame.projection * frame.view;
    frame.cameraPosition = camera.transform().position();
    frame.cameraRight = camera.transform().right();
    frame.cameraUp = camera.transform().up();
    frame.screen = size;

    const RenderScene& scene = RenderScene::get();
    const RenderSettings& air = scene.airs.empty() ? settings_ : scene.airs.front()->settings;
    if (air.shadows && air.shadowDistance > 0.0f && passes_->shadowsReady) {
        // The fit ends at the nearer of the two distances: 40 metres of shadow with a far clip of
        // 30 covers 30.
        const ShadowFit fit(frame.cameraPosition, camera.transform().forward(),
                            glm::radians(camera.fieldOfView), aspect,
                            std::min(air.shadowDistance, camera.farClip),
                            sceneSunlight(air).direction, passes_->shadows.mapSize());
        passes_->shadows.draw(scene.meshRenderers, fit);
        // The shadow map has its own size, so the viewport goes back to the frame's before the
        // scene is drawn.
        glViewport(0, 0, size.x, size.y);
        frame.shadowed = true;
        frame.shadowMatrix = passes_->shadows.boundMatrix();
    } else {
        passes_->shadows.forget();
    }
    const Color& c = camera.clearColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Set anew each frame, because the end of this method switches the depth test and culling off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    passes_->meshes.draw(scene.meshRenderers, frame, air);
    // The sky after the solid meshes, so that only what they leave open is
    // shaded: the software rasteriser skips what the depth test hides.
    if (camera.background == Camera::Background::Starfield) {
        passes_->sky.draw(frame, air, c);
    }
    passes_->effects.draw(scene.lineRenderers, scene.particleEmitters, frame);
    // Off for the interface that follows, which must not be hidden by the scene's depths or
    // dropped for its winding.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace engine
