#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/FramePresenter.h"
#include "engine/render/Screenshot.h"
#include "tests/engine/render/RenderTest.h"

namespace testing_support {
namespace {

using engine::Color;

// The renderer drawing a frame of its own colour each tick, shown late by a
// presenter in front of it that notes the colour of each frame it shows.
class FramePresenterTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        engine().removeSystem(renderer());
        engine().addSystem(presenter);
        engine().addSystem(renderer());
    }
    void TearDown() override {
        engine().removeSystem(presenter);
        RenderTest::TearDown();
    }

    Rgb Middle() const {
        return Pixel(engine::Screenshot::readFramebuffer(window_->drawableSize()), kSize.x / 2,
                     kSize.y / 2);
    }

    std::vector<Rgb> shown;
    engine::FramePresenter presenter{[this] {
        shown.push_back(Middle());
        window_->swap();
    }};
};

// Each tick shows the frame of the tick before, before drawing its own over
// it; after the tick the back buffer holds the tick's own frame (what a
// screenshot reads); the last frame waits for showPending, which shows it
// once.
TEST_F(FramePresenterTest, EachFrameIsShownInTheNextTickBeforeThatOneDraws) {
    engine::Camera& camera = AddCamera({0, 0, 0}, Color(0, 0, 0, 1));
    const std::vector<Rgb> colours{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (size_t frame = 0; frame < colours.size(); ++frame) {
        camera.clearColor = FromRgb(colours[frame].r, colours[frame].g, colours[frame].b);
        Step();
        EXPECT_EQ(Middle(), colours[frame]) << "after tick " << frame;
        EXPECT_EQ(shown.size(), frame) << "shown by the end of tick " << frame;
    }
    presenter.showPending();
    presenter.showPending();
    EXPECT_EQ(shown, colours);
}

}  // namespace
}  // namespace testing_support
