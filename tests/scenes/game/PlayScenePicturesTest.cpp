#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/image/Bitmap.h"
#include "game/sandbox/SandboxMgr.h"
#include "scenes/game/Places.h"
#include "tests/scenes/game/PlaySceneTest.h"
#include "tests/support/PictureWindow.h"
#include "tests/support/Pictures.h"

// The real play scene as the player sees it at 1280x720, drawn offscreen by
// the game's renderer: each place after the test panel has taken the
// character there, and a fight at the spawn point. Each picture is kept as
// game-<name>.png in $SANDBOX_SCREENSHOT_DIR (scripts/screenshots points it at
// docs/screenshots/), else in the test's data folder, and is checked as an
// image.

namespace {

using testing_support::PictureWindow;
using testing_support::Rgb;
using testing_support::Share;

// Pixels whose hue is that of `colour`: the same channel leads by a margin.
double shareOfHue(const engine::Bitmap& picture, const engine::Color& colour) {
    const bool redLeads = colour.r > colour.g && colour.r > colour.b;
    const bool blueLeads = colour.b > colour.r && colour.b > colour.g;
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

class PlayScenePicturesTest : public testing_support::PlaySceneTest {
protected:
    void SetUp() override {
        window_ = PictureWindow::open(engine(), PictureWindow::Display::Offscreen);
        ASSERT_TRUE(window_);
        OpenPlayScene();
        Simulate(1.0f);
    }

    engine::Bitmap Picture(const std::string& name) {
        return window_->shoot(testing_support::PictureFolder(dataDirectory()) /
                              ("game-" + name + ".png"));
    }

    std::unique_ptr<PictureWindow> window_;
};

// Arrived at each place, the character stands on lit ground lit in the
// place's own colour, under the play controls.
TEST_F(PlayScenePicturesTest, EachPlaceAsTheCharacterArrivesThere) {
    const auto all = scenes::places();
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(std::string(all[i].objectName));
        TestPanel("Place" + std::to_string(i));
        // Until the arrival's toast has gone.
        Simulate(3.0f);
        EXPECT_LT(glm::length(PlayerPosition() - all[i].spawn), 1.0f);
        const engine::Bitmap picture = Picture("place-" + std::to_string(i));
        const double lit = Share(picture, [](const Rgb& c) { return c.r + c.g + c.b > 90; });
        EXPECT_GT(lit, 0.25);
        EXPECT_GT(shareOfHue(picture, all[i].lightColor), 0.0005);
    }
}

// Red troopers and blue guards at grips in the middle of the plaza.
TEST_F(PlayScenePicturesTest, AFightAtTheSpawnPoint) {
    Pick("Enemies", 0);
    for (int i = 0; i < 4; ++i) {
        Fire(0.1f);
        Simulate(0.3f);
        Turn(30.0f);
    }
    Pick("Allies", 0);
    for (int i = 0; i < 4; ++i) {
        Fire(0.1f);
        Simulate(0.3f);
        Turn(30.0f);
    }
    Click(Control("MainGun"));
    Simulate(1.5f);
    Turn(-120.0f);
    Fire(0.3f);
    Simulate(2.0f);
    ASSERT_TRUE(game::SandboxMgr::Instance->fighting);
    const engine::Bitmap picture = Picture("fight");
    EXPECT_GT(shareOfHue(picture, {0.85f, 0.2f, 0.15f, 1.0f}), 0.002);
    EXPECT_GT(shareOfHue(picture, {0.2f, 0.4f, 0.9f, 1.0f}), 0.002);
}

}  // namespace
