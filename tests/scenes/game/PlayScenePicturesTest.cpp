#include <gtest/gtest.h>

#include <string>

#include "engine/image/Bitmap.h"
#include "game/sandbox/SandboxMgr.h"
#include "scenes/game/Places.h"
#include "tests/scenes/game/PlayPictures.h"
#include "tests/support/Pictures.h"

// The real play scene as the player sees it: each place after the test
// panel has taken the character there, and a fight at the spawn point.

namespace {

using testing_support::Rgb;
using testing_support::Share;

class PlayScenePicturesTest : public testing_support::PlayPictures {};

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
        EXPECT_GT(ShareOfHue(picture, all[i].lightColor), 0.0005);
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
    ASSERT_TRUE(game::SandboxMgr::Instance.in(world().services())->fighting);
    const engine::Bitmap picture = Picture("fight");
    EXPECT_GT(ShareOfHue(picture, {0.85f, 0.2f, 0.15f, 1.0f}), 0.002);
    EXPECT_GT(ShareOfHue(picture, {0.2f, 0.4f, 0.9f, 1.0f}), 0.002);
}

}  // namespace
