#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/image/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SceneAir.h"
#include "engine/scene/World.h"
#include "scenes/game/Places.h"
#include "scenes/game/Sky.h"
#include "scenes/game/WorldBuilder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PictureWindow.h"
#include "tests/support/Pictures.h"

// Each place as the player sees it on arrival at 1280x720: the real
// renderer draws the built world offscreen from a camera at eye height
// over the spawn point, looking into the place. The pictures are kept as
// place-<n>.png in $SANDBOX_SCREENSHOT_DIR when it is set, else in the
// test's data folder (the README shows the places with the play screen on
// them: PlayScenePicturesTest).

namespace {

using testing_support::PictureWindow;
using testing_support::Rgb;
using testing_support::Share;

// Above the spawn point (itself half a metre above the floor), where the
// eyes of a standing figure are.
constexpr float kEyeAboveSpawn = 1.2f;
constexpr float kLookDown = 8.0f;

double shareNear(const engine::Bitmap& picture, const engine::Color& color) {
    return testing_support::ShareNear(picture, testing_support::Whole(picture),
                                      testing_support::ToRgb(color), 8);
}

class PlacePicturesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        window_ = PictureWindow::open(engine(), PictureWindow::Display::Offscreen);
        ASSERT_TRUE(window_);
        scenes::buildWorld(world());
        engine::GameObject& eye = world().createObject("Camera");
        eye.setTag("MainCamera");
        camera_ = &eye.addComponent<engine::Camera>();
        camera_->clearColor = scenes::kSpaceSky;
    }

    // Draws the place from its spawn point and keeps the picture.
    engine::Bitmap Picture(size_t index) {
        const scenes::Place& place = scenes::places()[index];
        camera_->transform().setPosition(place.spawn + engine::Vec3(0.0f, kEyeAboveSpawn, 0.0f));
        camera_->transform().setEulerAngles({kLookDown, 0.0f, 0.0f});
        return window_->shoot(testing_support::PictureFolder(dataDirectory()) /
                              ("place-" + std::to_string(index) + ".png"));
    }

    std::unique_ptr<PictureWindow> window_;
    engine::Camera* camera_ = nullptr;
};

// Every place fills much of the view with lit ground and walls, shows its
// own light colour, and none of the other places' light colours, so each
// is told apart at a glance.
TEST_F(PlacePicturesTest, EachPlaceShowsItsGroundAndItsOwnLights) {
    const auto all = scenes::places();
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(std::string(all[i].objectName));
        const engine::Bitmap picture = Picture(i);
        ASSERT_EQ(picture.width, PictureWindow::kSize.x);
        const double lit = Share(picture, [](const Rgb& c) { return c.r + c.g + c.b > 90; });
        EXPECT_GT(lit, 0.3);
        EXPECT_GT(shareNear(picture, all[i].lightColor), 0.0005);
        for (size_t other = 0; other < all.size(); ++other) {
            if (other != i) {
                EXPECT_LT(shareNear(picture, all[other].lightColor), 0.0001)
                    << "colour of " << other;
            }
        }
    }
}

double Brightness(const Rgb& c) {
    return c.r + c.g + c.b;
}

// Each place on arrival is lit by its own sun and sky, its floor is laid in
// panels whose seams run into the distance, and over the places open to
// space the nebula fills the sky instead of a bare black.
TEST_F(PlacePicturesTest, EachPlaceHasItsOwnLightPanelledFloorsAndASky) {
    const auto all = scenes::places();
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(std::string(all[i].objectName));
        const engine::Bitmap picture = Picture(i);
        const engine::GameObject* sun = world().find("Sun");
        ASSERT_NE(sun, nullptr);
        EXPECT_EQ(sun->getComponent<engine::Light>()->color, all[i].sunColor);
        const engine::RenderSettings& air = sun->getComponent<engine::SceneAir>()->settings;
        EXPECT_EQ(air.ambient, all[i].skyAmbient);
        EXPECT_EQ(air.groundAmbient, all[i].groundAmbient);

        const testing_support::Region floor{400, 440, 880, 560};
        const double mean = [&] {
            double sum = 0.0;
            for (int y = floor.top; y < floor.bottom; ++y) {
                for (int x = floor.left; x < floor.right; ++x) {
                    sum += Brightness(testing_support::Pixel(picture, x, y));
                }
            }
            return sum / (floor.width() * floor.height());
        }();
        const double seams =
            Share(picture, floor, [mean](const Rgb& c) { return Brightness(c) < 0.8 * mean; });
        EXPECT_GT(seams, 0.02) << "mean brightness " << mean;
    }
    // The spawn point, the carrier and the starship lie open to space.
    for (const size_t open : {0u, 1u, 3u}) {
        SCOPED_TRACE(std::string(all[open].objectName));
        const engine::Bitmap picture = Picture(open);
        const double nebula =
            Share(picture, {400, 0, 880, 100}, [](const Rgb& c) { return Brightness(c) > 45; });
        EXPECT_GT(nebula, 0.5);
    }
}

}  // namespace
