#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Bitmap.h"
#include "tests/scenes/game/TutorialPlay.h"
#include "tests/support/PictureWindow.h"
#include "tests/support/Pictures.h"

// The tutorial on the real play scene as a new player sees it, kept as
// tutorial-step-<n>.png and checked as images: at a step with a hole the
// screen is darkened but for the control in the hole, and the hand shows;
// the welcome step's panel hides the picker below it.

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
        window_ = testing_support::PictureWindow::open(
            engine(), testing_support::PictureWindow::Display::Offscreen);
        ASSERT_TRUE(window_);
        OpenPlayScene(/*tutorialDone=*/false);
        Simulate(1.0f);
    }

    // Draws the next frame, keeps it as tutorial-step-<step>.png and reads it back.
    engine::Bitmap Shoot(int step) {
        return window_->shoot(testing_support::PictureFolder(dataDirectory()) /
                              ("tutorial-step-" + std::to_string(step) + ".png"));
    }

    std::unique_ptr<testing_support::PictureWindow> window_;
};

TEST_F(TutorialPicturesTest, AStepDarkensTheScreenButTheControlInTheHoleAndShowsTheHand) {
    // The sandbox button, the picker's tabs, the fire button.
    for (const int step : {0, 2, 5, 7, 12}) {
        SCOPED_TRACE("step " + std::to_string(step));
        PlayUntil(step);
        Simulate(0.5f);
        const engine::Bitmap picture = Shoot(step);
        const auto hole = Hole();
        ASSERT_TRUE(hole);
        // The tip and the hand are drawn above the mask.
        const UiRect tip = ScreenRect(Tip(step));
        const UiRect hand = ScreenRect(kHand);

        size_t frame = 0, brightFrame = 0, inHole = 0, brightInHole = 0, onHand = 0,
               brightOnHand = 0;
        for (const Pixel& pixel : pixels(picture)) {
            if (holds(hand, pixel.at) && !holds(*hole, pixel.at)) {
                ++onHand;
                brightOnHand += pixel.brightness > 200 ? 1 : 0;
            }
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
        // The white hand, undimmed, over the darkened screen.
        ASSERT_GT(onHand, 0u);
        EXPECT_GT(static_cast<double>(brightOnHand) / onHand, 0.1);
    }
}

TEST_F(TutorialPicturesTest, TheWelcomePanelHidesThePickerBelowIt) {
    PlayUntil(1);
    Simulate(0.5f);
    const engine::Bitmap picture = Shoot(1);
    // The panel's face, inside its edge, beside its text and its button.
    const UiRect face = grown(ScreenRect(Tip(1)), -10.0f);
    const UiRect text = grown(ScreenRect(Tip(1) + "/Text"), 2.0f);
    const UiRect button = grown(ScreenRect(std::string(kTipsButton)), 2.0f);
    const testing_support::Rgb corner = testing_support::Pixel(
        picture, static_cast<int>(face.min.x), picture.height - static_cast<int>(face.max().y));

    // The picker's entries lie under the panel: nothing of them may show
    // through, so all of the face is the colour of its corner.
    size_t bare = 0, unlike = 0;
    for (const Pixel& pixel : pixels(picture)) {
        if (holds(face, pixel.at) && !holds(text, pixel.at) && !holds(button, pixel.at)) {
            ++bare;
            const int x = static_cast<int>(pixel.at.x);
            const int y = picture.height - 1 - static_cast<int>(pixel.at.y);
            unlike += testing_support::Pixel(picture, x, y).distance(corner) > 3 ? 1 : 0;
        }
    }
    ASSERT_GT(bare, 10000u);
    EXPECT_EQ(unlike, 0u) << "of " << bare << " pixels of the panel's face differ from its corner";
}

}  // namespace
