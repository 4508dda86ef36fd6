/*
 * Sets up a desktop GL window and renderer for each test, steps the engine through them, and reads
 * the frame back to be compared with its ES redraw.
 */
#include "tests/engine/render/RenderTest.h"

#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"

namespace testing_support {

void RenderTest::SetUp() {
    window_ = engine::GlWindow::open({.api = engine::GlApi::Desktop,
                                      .size = kSize,
                                      .resizable = false,
                                      .vsync = false,
                                      .offscreen = true});
    ASSERT_TRUE(window_) << "no offscreen GL context";
    renderer_ = engine::Renderer::create();
    ASSERT_TRUE(renderer_);
    engine().addSystem(*renderer_);
    engine().setScreenSize(engine::Vec2(window_->drawableSize()));
}

void RenderTest::TearDown() {
    es_.reset();
    // A failed assertion in SetUp still leads here, so the renderer may be null. It leaves the
    // engine before it is destroyed, and the window goes last because the renderer draws through
    // its context.
    if (renderer_) {
        engine().removeSystem(*renderer_);
    }
    renderer_.reset();
    window_.reset();
}

engine::Camera& RenderTest::AddCamera(const engine::Vec3& position, engine::Color clearColor) {
    engine::GameObject& object = world().createObject("Camera");
    object.transform().setPosition(position);
    auto& camera = object.addComponent<engine::Camera>();
    camera.background = engine::Camera::Background::SolidColor;
    camera.clearColor = clearColor;
    return camera;
}

engine::Bitmap RenderTest::Capture(const std::string& name) {
    Step();
    // Read straight after the step, before the ES redraw below begins.
    engine::Bitmap picture = engine::Screenshot::readFramebuffer(window_->drawableSize());
    const std::filesystem::path file = dataDirectory() / (name + ".png");
    engine::Screenshot::writePng(picture, file);
    // Opened once and kept for later captures; if opening yields null, the comparison is skipped
    // and the next capture tries again.
    if (!es_) {
        es_ = EsRedraw::open(*window_);
    }
    if (es_) {
        es_->expectSame(*renderer_, picture, file);
    }
    return picture;
}

}  // namespace testing_support
