#include "tests/support/EsRedraw.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/Screenshot.h"
#include "tests/support/Pictures.h"

namespace testing_support {
namespace {

// Mesa offers OpenGL ES 3.2 and would take calls that a phone's ES 3.0
// lacks; held to 3.0, it refuses them. Mesa reads this once, as the
// process's first context is made, so it is set before main. A version set
// beforehand is kept.
[[maybe_unused]] const bool kEsHeldTo30 = setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0) == 0;

}  // namespace

std::unique_ptr<EsRedraw> EsRedraw::open(engine::GlWindow& desktop) {
    std::unique_ptr<EsRedraw> redraw(new EsRedraw(desktop));
    redraw->window_ = engine::GlWindow::open({.api = engine::GlApi::Es,
                                              .size = desktop.drawableSize(),
                                              .resizable = false,
                                              .vsync = false,
                                              .offscreen = desktop.offscreen()});
    if (redraw->window_) {
        redraw->renderer_ = engine::Renderer::create();
    }
    desktop.makeCurrent();
    if (!redraw->window_ || redraw->window_->api() != engine::GlApi::Es) {
        ADD_FAILURE() << "no OpenGL ES window";
        return nullptr;
    }
    redraw->window_->makeCurrent();
    const std::string version = redraw->window_->versionText();
    desktop.makeCurrent();
    const char* held = std::getenv("MESA_GLES_VERSION_OVERRIDE");
    const std::string asked = std::string("OpenGL ES ") + (held ? held : "3.");
    EXPECT_TRUE(version.starts_with(asked)) << version << ", not " << asked;
    if (redraw->window_->drawableSize() != desktop.drawableSize()) {
        ADD_FAILURE() << "the OpenGL ES window is " << redraw->window_->drawableSize().x << "x"
                      << redraw->window_->drawableSize().y << ", not the desktop one's size";
        return nullptr;
    }
    if (!redraw->renderer_) {
        ADD_FAILURE() << "no renderer on OpenGL ES";
        return nullptr;
    }
    return redraw;
}

EsRedraw::~EsRedraw() {
    // Its GL objects belong to its own context.
    if (window_) {
        window_->makeCurrent();
        renderer_.reset();
        window_.reset();
        desktop_.makeCurrent();
    }
}

void EsRedraw::expectSame(engine::Renderer& desktop, const engine::Bitmap& drawn,
                          const std::filesystem::path& file) {
    window_->makeCurrent();
    renderer_->settings() = desktop.settings();
    renderer_->setUiPainter(desktop.uiPainter());
    const glm::ivec2 size = window_->drawableSize();
    renderer_->renderFrame(size);
    const engine::Bitmap picture = engine::Screenshot::readFramebuffer(size);
    // A desktop-only call or value is refused by ES and drawn as nothing:
    // the error stays set until it is read.
    const GLenum error = glGetError();
    EXPECT_EQ(error, static_cast<GLenum>(GL_NO_ERROR))
        << "OpenGL ES refused a call of the renderer's, or the read back: error 0x" << std::hex
        << error << std::dec;
    window_->swap();
    desktop_.makeCurrent();

    const ChannelDifference difference = MeanDifference(drawn, picture);
    if (difference.largest() > kMostMeanDifference) {
        const std::filesystem::path kept =
            file.parent_path() / (file.stem().string() + "-es" + file.extension().string());
        engine::Screenshot::writePng(picture, kept);
        ADD_FAILURE() << "drawn on OpenGL ES, the picture differs from desktop GL's by "
                      << difference << " on average (kept as " << kept << ")";
    }
}

}  // namespace testing_support
