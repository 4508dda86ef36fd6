#include "tests/support/PictureWindow.h"

#include <gtest/gtest.h>

#include "engine/render/Screenshot.h"
#include "engine/render/Thumbnail.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"
#include "tests/support/VirtualDisplay.h"

namespace testing_support {

namespace {

// The virtual display of the process, as big as the pictures so that the
// window lies wholly on its screen.
VirtualDisplay& pictureDisplay() {
    static VirtualDisplay screen(PictureWindow::kSize);
    return screen;
}

}  // namespace

std::unique_ptr<PictureWindow> PictureWindow::open(engine::Engine& engine, Display display) {
    const bool offscreen = display == Display::Offscreen;
    if (!offscreen && !pictureDisplay().running()) {
        ADD_FAILURE() << "no virtual display: " << pictureDisplay().error();
        return nullptr;
    }
    std::unique_ptr<PictureWindow> pictures(new PictureWindow(engine));
    pictures->window_ = engine::GlWindow::open({.api = engine::GlApi::Desktop,
                                                .size = kSize,
                                                .resizable = false,
                                                .vsync = false,
                                                .offscreen = offscreen});
    if (!pictures->window_) {
        ADD_FAILURE() << (offscreen ? "no offscreen GL context" : "no window on the display");
        return nullptr;
    }
    // A picture of the player's view needs a real window of the full size.
    if (pictures->window_->offscreen() != offscreen || pictures->window_->drawableSize() != kSize) {
        ADD_FAILURE() << "the window is not the one asked for (offscreen "
                      << pictures->window_->offscreen() << ", "
                      << pictures->window_->drawableSize().x << "x"
                      << pictures->window_->drawableSize().y << ")";
        return nullptr;
    }
    pictures->renderer_ = engine::Renderer::create();
    if (!pictures->renderer_) {
        ADD_FAILURE() << "no renderer";
        return nullptr;
    }
    pictures->renderer_->setUiPainter(&engine.ui());
    pictures->es_ = EsRedraw::open(*pictures->window_);
    if (!pictures->es_) {
        return nullptr;
    }
    engine.setScreenSize(engine::Vec2(kSize));
    engine.framePictures().setServed(true);
    return pictures;
}

PictureWindow::~PictureWindow() {
    engine_.framePictures().setServed(false);
}

engine::Bitmap PictureWindow::shoot(const std::filesystem::path& file) {
    // Only the shot frame is drawn: the frames before it need no picture.
    engine_.addSystem(*renderer_);
    engine_.tick(EngineTest::kFrameTime);
    const engine::Bitmap drawn = engine::Screenshot::readFramebuffer(kSize);
    // What the game asked a picture of is of this frame, as in the game's loop.
    for (engine::FramePictures::Request& asked : engine_.framePictures().take()) {
        const bool written = engine::Thumbnail::write(drawn, asked.path);
        if (asked.done) {
            asked.done(written);
        }
    }
    es_->expectSame(*renderer_, drawn, file);
    window_->swap();
    engine_.removeSystem(*renderer_);
    engine::Bitmap picture = KeepAndReadBack(drawn, file);
    EXPECT_EQ(picture.width, kSize.x);
    EXPECT_EQ(picture.height, kSize.y);
    return picture;
}

}  // namespace testing_support
