/*
 * Opens the offscreen window, then the play scene, and turns drawn frames into kept images or
 * colour shares.
 */
#include "tests/scenes/game/PlayPictures.h"

#include "tests/support/Pictures.h"

namespace testing_support {

void PlayPictures::SetUp() {
    window_ = PictureWindow::open(engine(), PictureWindow::Display::Offscreen);
    ASSERT_TRUE(window_);
    OpenPlayScene();
    Simulate(1.0f);
}

engine::Bitmap PlayPictures::Picture(const std::string& name) {
    return window_->shoot(PictureFolder(dataDirectory()) / ("game-" + name + ".png"));
}

void PlayPictures::DrawFrame() {
    window_->shoot(dataDirectory() / "frame.png");
}

double PlayPictures::ShareOfHue(const engine::Bitmap& picture, const engine::Color& colour) {
    const bool redLeads = colour.r > colour.g && colour.r > colour.b;
    const bool blueLeads = colour.b > colour.r && colour.b > colour.g;
    // The leading channel picks the test, and a tie for the lead falls through to green. For a red
    // such as (0.85, 0.2, 0.15), pixel (100, 60, 50) counts but (100, 75, 50) does not.
    return Share(picture, [&](const Rgb& c) {
        if (redLeads) {
            return c.r > 60 && c.r > c.g + 30 && c.r > c.b + 30;
        }
        if (blueLeads) {
            return c.b > 60 && c.b > c.r + 30 && c.b > c.g + 10;
        }
        return c.g > 60 && c.g > c.r + 20 && c.g > c.b + 20;
    });
}

}  // namespace testing_support
