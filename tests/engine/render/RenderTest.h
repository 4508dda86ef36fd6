#pragma once

#include <memory>
#include <string>

#include "engine/image/Bitmap.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/EsRedraw.h"
#include "tests/support/Pictures.h"

namespace testing_support {

// The headless engine drawing through a real renderer into an offscreen
// window (SDL's offscreen driver, no display server needed), on desktop GL;
// every captured frame is drawn on OpenGL ES too, and must look the same.
class RenderTest : public EngineTest {
protected:
    static constexpr glm::ivec2 kSize{160, 120};

    void SetUp() override;
    void TearDown() override;

    engine::Renderer& renderer() { return *renderer_; }
    // A camera at `position` looking along +Z, with a plain background.
    engine::Camera& AddCamera(const engine::Vec3& position, engine::Color clearColor);
    // Runs one frame and reads back what it drew; the picture is kept as
    // `name`.png in the test's data folder, to look at when a test fails.
    // The test fails when the frame drawn on ES is not the same picture.
    engine::Bitmap Capture(const std::string& name);

    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    // Opened with the first capture: most frames of these tests are no picture.
    std::unique_ptr<EsRedraw> es_;
};

}  // namespace testing_support
