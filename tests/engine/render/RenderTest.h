#pragma once

#include <memory>
#include <string>

#include "engine/image/Bitmap.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// An 8-bit colour as read back from the screen.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;

    bool operator==(const Rgb&) const = default;
    int brightness() const { return r + g + b; }
};

void PrintTo(const Rgb& c, std::ostream* os);

// The headless engine drawing through a real renderer into an offscreen
// window (SDL's offscreen driver, no display server needed).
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
    engine::Bitmap Capture(const std::string& name);
    // The pixel at (x, y) counted from the picture's upper left.
    static Rgb Pixel(const engine::Bitmap& picture, int x, int y);

    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::Renderer> renderer_;
};

// Converts a 0..1 colour to what the screen holds, and 8-bit channels to a
// colour the screen holds exactly.
Rgb ToRgb(const engine::Color& color);
engine::Color FromRgb(int r, int g, int b);

}  // namespace testing_support
