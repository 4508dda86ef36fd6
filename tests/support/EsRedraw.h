#pragma once

#include <filesystem>
#include <memory>

#include "engine/image/Bitmap.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"

namespace testing_support {

// A second window like a test's desktop GL one, whose context is OpenGL ES,
// with a renderer of its own: it draws once more the frame the desktop
// renderer just drew, and the two pictures must agree. So every picture a
// test takes proves the ES path as well.
class EsRedraw {
public:
    // How far the two pictures may differ: the mean, over the picture, of
    // each channel's difference, in levels of 255.
    static constexpr double kMostMeanDifference = 2.0;

    // The ES window beside `desktop` (offscreen when it is, at its size);
    // nullptr, with a failure of the test, when there is none. The desktop
    // context is current again after it.
    static std::unique_ptr<EsRedraw> open(engine::GlWindow& desktop);
    ~EsRedraw();

    // Draws the frame again on ES with what `desktop` draws with (its
    // settings and interface), and fails the test when the picture is not
    // the same as `drawn`, the desktop picture; then the ES picture is kept
    // beside `file` (its name with "-es"), to look at. The desktop context
    // is current again after it.
    void expectSame(engine::Renderer& desktop, const engine::Bitmap& drawn,
                    const std::filesystem::path& file);

private:
    explicit EsRedraw(engine::GlWindow& desktop) : desktop_(desktop) {}

    engine::GlWindow& desktop_;
    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace testing_support
