#include "tests/support/EsRedraw.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/render/Screenshot.h"
#include "tests/support/Pictures.h"

namespace testing_support {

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
