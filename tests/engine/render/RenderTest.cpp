#include "tests/engine/render/RenderTest.h"

#include <cmath>
#include <ostream>

#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"

namespace testing_support {

void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb ToRgb(const engine::Color& color) {
    auto channel = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b)};
}

engine::Color FromRgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1.0f};
}

void RenderTest::SetUp() {
    window_ = engine::GlWindow::open(
        {.size = kSize, .resizable = false, .vsync = false, .offscreen = true});
    ASSERT_TRUE(window_) << "no offscreen GL context";
    renderer_ = engine::Renderer::create();
    ASSERT_TRUE(renderer_);
    engine().addSystem(*renderer_);
    engine().setScreenSize(engine::Vec2(window_->drawableSize()));
}

void RenderTest::TearDown() {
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
    engine::Bitmap picture = engine::Screenshot::readFramebuffer(window_->drawableSize());
    engine::Screenshot::writePng(picture, dataDirectory() / (name + ".png"));
    return picture;
}

Rgb RenderTest::Pixel(const engine::Bitmap& picture, int x, int y) {
    const size_t at = (static_cast<size_t>(y) * picture.width + x) * 4;
    return {picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]};
}

}  // namespace testing_support
