#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/image/Bitmap.h"
#include "tests/scenes/game/ScenePictures.h"
#include "tests/scenes/game/TutorialPlay.h"

// The tutorial on the real play scene as a new player sees it, at steps 0,
// 5 and 12, kept as tutorial-step-<n>.png and checked as images: the screen
// is darkened but for the control in the hole.

namespace {

using engine::UiRect;
using engine::Vec2;

UiRect grown(const UiRect& rect, float by) {
    return {rect.min - Vec2(by), rect.size + Vec2(2.0f * by)};
}

bool holds(const UiRect& rect, Vec2 point) {
    return point.x >= rect.min.x && point.y >= rect.min.y && point.x < rect.max().x &&
           point.y < rect.max().y;
}

// The brightest channel of each pixel, with its place on the screen (from
// the lower left, as the interface counts).
struct Pixel {
    Vec2 at;
    int brightness;
};

std::vector<Pixel> pixels(const engine::Bitmap& picture) {
    std::vector<Pixel> all;
    all.reserve(static_cast<size_t>(picture.width * picture.height));
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const size_t at = (static_cast<size_t>(row) * picture.width + column) * 4;
            const int brightest =
                std::max({picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]});
            all.push_back({{column + 0.5f, picture.height - row - 0.5f}, brightest});
        }
    }
    return all;
}

class TutorialPicturesTest : public testing_support::TutorialPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(pictures_.open(engine())) << "no offscreen GL context";
        OpenPlayScene(/*tutorialDone=*/false);
        Simulate(1.0f);
    }
    void TearDown() override { pictures_.close(engine()); }

    testing_support::ScenePictures pictures_;
};

TEST_F(TutorialPicturesTest, StepsZeroFiveAndTwelveDarkenTheScreenButTheControlInTheHole) {
    for (const int step : {0, 5, 12}) {
        SCOPED_TRACE("step " + std::to_string(step));
        PlayUntil(step);
        Simulate(0.5f);
        const engine::Bitmap picture =
            pictures_.take("tutorial-step-" + std::to_string(step), dataDirectory());
        const auto hole = Hole();
        ASSERT_TRUE(hole);
        // The tip and the hand are drawn above the mask.
        const UiRect tip = ScreenRect(Tip(step));
        const UiRect hand = ScreenRect(kHand);

        size_t frame = 0, brightFrame = 0, inHole = 0, brightInHole = 0;
        for (const Pixel& pixel : pixels(picture)) {
            if (holds(*hole, pixel.at)) {
                ++inHole;
                brightInHole += pixel.brightness > 140 ? 1 : 0;
            } else if (!holds(grown(*hole, 3.0f), pixel.at) && !holds(tip, pixel.at) &&
                       !holds(hand, pixel.at)) {
                ++frame;
                // The mask lets through 35% of what lies below it.
                brightFrame += pixel.brightness > 100 ? 1 : 0;
            }
        }
        ASSERT_GT(inHole, 1000u);
        EXPECT_LT(static_cast<double>(brightFrame) / frame, 0.001);
        EXPECT_GT(static_cast<double>(brightInHole) / inHole, 0.05);
    }
}

}  // namespace
