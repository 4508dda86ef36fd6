#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/image/Bitmap.h"
#include "engine/ui/Image.h"
#include "scenes/GameScenes.h"
#include "tests/support/PictureWindow.h"
#include "tests/support/Pictures.h"
#include "tests/support/SceneTest.h"

// Pictures of the launch scenes as the player sees them at 1280x720: the
// real renderer draws into a real window on a virtual display, after the
// game was driven from a plain launch to each view by pressing its controls.
// Each picture is kept as a PNG in $SANDBOX_SCREENSHOT_DIR (scripts/screenshots
// points it at docs/screenshots/), or in menu-screenshots/ of the working
// folder, and is checked as an image.

namespace {

using testing_support::PictureWindow;
using testing_support::Region;
using testing_support::Rgb;
using testing_support::Share;
using testing_support::ShareNear;

// Light text on the menus' dark faces and backgrounds.
double shareOfText(const engine::Bitmap& picture, const Region& region) {
    return Share(picture, region, [](Rgb c) { return c.brightness() > 600; });
}

// How many light pixels lie outside all of `regions`.
size_t textOutside(const engine::Bitmap& picture, std::initializer_list<Region> regions) {
    size_t outside = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const bool inside = std::any_of(regions.begin(), regions.end(),
                                            [&](const Region& r) { return r.contains(x, y); });
            outside += !inside && testing_support::Pixel(picture, x, y).brightness() > 600 ? 1 : 0;
        }
    }
    return outside;
}

// The most common colour of the picture, in steps of 4 of each channel.
Rgb dominantColour(const engine::Bitmap& picture) {
    std::map<int, std::pair<size_t, Rgb>> bins;
    size_t best = 0;
    int bestKey = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgb c = testing_support::Pixel(picture, x, y);
            const int key = (c.r / 4) << 16 | (c.g / 4) << 8 | (c.b / 4);
            auto& [count, colour] = bins[key];
            colour = c;
            if (++count > best) {
                best = count;
                bestKey = key;
            }
        }
    }
    return bins[bestKey].second;
}

class MenuScreenshotsTest : public testing_support::SceneTest {
protected:
    void SetUp() override {
        window_ = PictureWindow::open(engine(), PictureWindow::Display::Virtual);
        ASSERT_TRUE(window_);
        // A plain launch with the desktop's defaults, as the game starts.
        scenes::registerScenes(scenes());
        scenes::startGame(scenes(), world());
        Step();
    }

    // Draws the next frame, keeps it as `name`.png and gives the picture
    // read back from that file.
    engine::Bitmap Shoot(const std::string& name) {
        return window_->shoot(
            testing_support::PictureFolder(std::filesystem::current_path() / "menu-screenshots") /
            (name + ".png"));
    }

    // Waits out the advisory, as a player does, into the menu.
    void OpenMenu() {
        Simulate(3.1f);
        ASSERT_EQ(scenes().activeSceneName(), "Main");
        Step();
    }

    // A menu button on the screen: its face covers most of it, with its
    // light label in the middle.
    void ExpectButton(const engine::Bitmap& picture, const std::string& path) {
        SCOPED_TRACE(path);
        const Region button = OnScreen(path);
        EXPECT_GT(ShareNear(picture, button, kButtonFace), 0.6);
        EXPECT_GT(shareOfText(picture, button), 0.01);
    }

    // The menus' colours on the screen: the panel, 85% opaque over the
    // starry sky, and the button faces, 95% opaque over that.
    static constexpr Rgb kMenuBackground{9, 13, 32};
    static constexpr Rgb kButtonFace{39, 79, 135};
    // Opaque: the map's card, the sliders' fill, track and handle.
    static constexpr Rgb kCard{76, 76, 89};
    static constexpr Rgb kFill{76, 166, 242};
    static constexpr Rgb kTrack{51, 56, 76};
    static constexpr Rgb kHandle{235, 240, 255};

    std::unique_ptr<PictureWindow> window_;
};

// The advisory's opaque panel fills the picture; its title and wrapped text
// are drawn, and nothing light lies outside their boxes.
TEST_F(MenuScreenshotsTest, HealthAdvisory) {
    ASSERT_EQ(scenes().activeSceneName(), "Health");
    const engine::Bitmap picture = Shoot("health");
    ASSERT_FALSE(HasFailure());

    constexpr Rgb kPanel{15, 33, 56};
    EXPECT_LE(dominantColour(picture).distance(kPanel), 2) << dominantColour(picture);
    EXPECT_GT(ShareNear(picture, testing_support::Whole(picture), kPanel, 2), 0.8);
    const Region title = OnScreen("HealthCanvas/Advisory/Title");
    const Region body = OnScreen("HealthCanvas/Advisory/Text");
    EXPECT_GT(shareOfText(picture, title), 0.01);
    EXPECT_GT(shareOfText(picture, body), 0.01);
    EXPECT_EQ(textOutside(picture, {title, body}), 0u);
}

TEST_F(MenuScreenshotsTest, MainMenu) {
    OpenMenu();
    const engine::Bitmap picture = Shoot("main-menu");
    ASSERT_FALSE(HasFailure());

    EXPECT_LE(dominantColour(picture).distance(kMenuBackground), 2) << dominantColour(picture);
    EXPECT_GT(shareOfText(picture, OnScreen("Canvas/MainView/Title")), 0.01);
    for (const char* button : {"Play", "Setting", "ChannelButtons/REWARD", "ChannelButtons/YINSI",
                               "ChannelButtons/EXIT"}) {
        ExpectButton(picture, std::string("Canvas/MainView/") + button);
    }
    // The tutorial tag on Play's corner: orange, with its dark label.
    const Region guide = OnScreen("Canvas/MainView/Guide");
    EXPECT_GT(ShareNear(picture, guide, {242, 179, 51}), 0.6);
    EXPECT_GT(Share(picture, guide, [](Rgb c) { return c.brightness() < 200; }), 0.01);
    // The age badge's picture: a green rating mark on the grey badge.
    const Region badge = OnScreen("Canvas/MainView/AGE");
    EXPECT_GT(Share(picture, badge, [](Rgb c) { return c.g > c.r + 60 && c.g > c.b + 60; }), 0.3);
}

TEST_F(MenuScreenshotsTest, MapView) {
    OpenMenu();
    Click("Canvas/MainView/Play");
    ASSERT_TRUE(Shows("Canvas/MapView"));
    const engine::Bitmap picture = Shoot("map");
    ASSERT_FALSE(HasFailure());

    EXPECT_LE(dominantColour(picture).distance(kMenuBackground), 2) << dominantColour(picture);
    EXPECT_GT(shareOfText(picture, OnScreen("Canvas/MapView/Title")), 0.01);
    ExpectButton(picture, "Canvas/MapView/MapClose");
    // The map's card: its picture, a blue planet among other colours, over
    // the grey card, and its name below it.
    const Region card = OnScreen("Canvas/MapView/Map1");
    EXPECT_GT(ShareNear(picture, card, kCard), 0.3);
    const Region map = OnScreen("Canvas/MapView/Map1/Picture");
    EXPECT_GT(Share(picture, map, [](Rgb c) { return c.b > c.r + 80 && c.b > 150; }), 0.08);
    EXPECT_LT(ShareNear(picture, map, kCard), 0.5);
    EXPECT_GT(shareOfText(picture, OnScreen("Canvas/MapView/Map1/Label")), 0.01);
}

// The controls show the stored defaults: the view at 5 of 10, the sound at
// 100 of 100, vibration on.
TEST_F(MenuScreenshotsTest, SettingsView) {
    OpenMenu();
    Click("Canvas/MainView/Setting");
    ASSERT_TRUE(Shows("Canvas/SettingView"));
    const engine::Bitmap picture = Shoot("settings");
    ASSERT_FALSE(HasFailure());

    EXPECT_LE(dominantColour(picture).distance(kMenuBackground), 2) << dominantColour(picture);
    EXPECT_GT(shareOfText(picture, OnScreen("Canvas/SettingView/Title")), 0.01);
    ExpectButton(picture, "Canvas/SettingView/Buttons/SettingClose");
    for (const char* name : {"view", "sound", "vibration"}) {
        EXPECT_GT(shareOfText(picture, OnScreen(std::string("Canvas/SettingView/") + name)), 0.01)
            << name;
    }
    const struct {
        const char* slider;
        double value;
    } sliders[] = {{"View", 0.5}, {"Sound", 1.0}};
    for (const auto& [slider, value] : sliders) {
        SCOPED_TRACE(slider);
        const std::string path = std::string("Canvas/SettingView/") + slider;
        const Region track = OnScreen(path);
        const Region handle = OnScreen(path + "/Handle Slide Area/Handle");
        EXPECT_GT(ShareNear(picture, handle, kHandle), 0.9);
        const double centre = (handle.left + handle.right) / 2.0;
        EXPECT_NEAR((centre - track.left) / track.width(), value, 0.02);
        // Filled up to the handle, the bare track after it.
        const Region filled{track.left, track.top, handle.left, track.bottom};
        const Region bare{handle.right, track.top, track.right, track.bottom};
        EXPECT_GT(ShareNear(picture, filled, kFill), 0.95);
        if (bare.width() > 0) {
            EXPECT_GT(ShareNear(picture, bare, kTrack), 0.95);
        }
        EXPECT_GT(shareOfText(picture, OnScreen(path + "/Value")), 0.01);
    }
    EXPECT_GT(ShareNear(picture, OnScreen("Canvas/SettingView/Vibration/Checkmark"), kFill), 0.95);
}

// A second into the loader the bar is part-way, and the picture shows it
// filled to what the bar holds.
TEST_F(MenuScreenshotsTest, LoadingBarPartWay) {
    OpenMenu();
    Click("Canvas/MainView/Play");
    Click("Canvas/MapView/Map1");
    ASSERT_EQ(scenes().activeSceneName(), "Loading");
    Simulate(1.0f);
    ASSERT_EQ(scenes().activeSceneName(), "Loading");
    const engine::Bitmap picture = Shoot("loading");
    ASSERT_FALSE(HasFailure());

    EXPECT_LE(dominantColour(picture).distance({9, 14, 33}), 2) << dominantColour(picture);
    EXPECT_GT(shareOfText(picture, OnScreen("Canvas/Label")), 0.01);
    const Region track = OnScreen("Canvas/Track");
    const double shown = ShareNear(picture, track, kFill);
    const double held =
        Object("Canvas/Track/Progress")->getComponent<engine::Image>()->fillAmount();
    EXPECT_GT(held, 0.25);
    EXPECT_LT(held, 0.75);
    EXPECT_NEAR(shown, held, 0.01);
    // Filled from the left: the bar's left end is lit, its right end bare.
    const Region leftEnd{track.left, track.top, track.left + 10, track.bottom};
    const Region rightEnd{track.right - 10, track.top, track.right, track.bottom};
    EXPECT_GT(ShareNear(picture, leftEnd, kFill), 0.95);
    EXPECT_GT(ShareNear(picture, rightEnd, {38, 43, 64}), 0.95);
}

}  // namespace
