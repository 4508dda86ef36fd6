#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/image/Bitmap.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "scenes/Widgets.h"
#include "tests/scenes/game/interface/PlayInterfaceFixture.h"
#include "tests/support/VirtualDisplay.h"

// Pictures of the play screen at 1280x720 as the real renderer draws it in
// a window on a virtual display: the character's controls, and the picker
// opened by its button. Each is kept as a PNG ($SANDBOX_SCREENSHOT_DIR, or
// menu-screenshots/ of the working folder) and checked as an image: each
// control shows its own picture where its rectangle is.

namespace {

using namespace play_interface_test;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

testing_support::VirtualDisplay& display() {
    static testing_support::VirtualDisplay screen({kWidth, kHeight});
    return screen;
}

std::filesystem::path pictureFolder() {
    const char* folder = std::getenv("SANDBOX_SCREENSHOT_DIR");
    return folder && *folder ? std::filesystem::path(folder)
                             : std::filesystem::current_path() / "menu-screenshots";
}

class PlayScreenshotsTest : public PlayScreenTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(display().running()) << display().error();
        window_ =
            engine::GlWindow::open({.size = {kWidth, kHeight}, .resizable = false, .vsync = false});
        ASSERT_TRUE(window_);
        renderer_ = engine::Renderer::create();
        ASSERT_TRUE(renderer_);
        renderer_->setUiPainter(&engine().ui());
        engine().setScreenSize({kWidth, kHeight});
        scenes::menuCamera(world());
        Build(false);
    }
    void TearDown() override {
        renderer_.reset();
        window_.reset();
    }

    // Draws the next frame, keeps it as `name`.png and reads it back.
    engine::Bitmap Shoot(const std::string& name) {
        engine().addSystem(*renderer_);
        Step();
        const engine::Bitmap drawn = engine::Screenshot::readFramebuffer({kWidth, kHeight});
        window_->swap();
        engine().removeSystem(*renderer_);
        const std::filesystem::path file = pictureFolder() / (name + ".png");
        EXPECT_TRUE(engine::Screenshot::writePng(drawn, file));
        engine::Bitmap picture;
        int channels = 0;
        stbi_uc* pixels = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
        if (!pixels) {
            ADD_FAILURE() << "cannot read " << file << " back";
            return {};
        }
        picture.pixels.assign(pixels, pixels + static_cast<size_t>(kWidth) * kHeight * 4);
        stbi_image_free(pixels);
        return picture;
    }

    // The share of the control's on-screen pixels that `counts`.
    template <typename Predicate>
    double Share(const engine::Bitmap& picture, std::string_view path, Predicate counts) {
        const engine::UiRect rect = ScreenRect(path);
        const int left = static_cast<int>(std::lround(rect.min.x));
        const int right = static_cast<int>(std::lround(rect.max().x));
        const int top = kHeight - static_cast<int>(std::lround(rect.max().y));
        const int bottom = kHeight - static_cast<int>(std::lround(rect.min.y));
        EXPECT_TRUE(left >= 0 && top >= 0 && right <= kWidth && bottom <= kHeight && left < right &&
                    top < bottom)
            << path << " lies off the screen";
        size_t counted = 0;
        size_t all = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, kHeight); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, kWidth); ++x) {
                const size_t at = (static_cast<size_t>(y) * kWidth + x) * 4;
                counted += counts(Rgb{picture.pixels[at], picture.pixels[at + 1],
                                      picture.pixels[at + 2]})
                               ? 1
                               : 0;
                ++all;
            }
        }
        return all ? static_cast<double>(counted) / static_cast<double>(all) : 0.0;
    }

    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::Renderer> renderer_;
};

bool Reddish(Rgb c) { return c.r > 140 && c.r > c.g + 60 && c.r > c.b + 60; }
bool Greenish(Rgb c) { return c.g > 90 && c.g > c.r + 25 && c.g > c.b; }
bool Light(Rgb c) { return c.r + c.g + c.b > 600; }
bool Colourful(Rgb c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 60; }

TEST_F(PlayScreenshotsTest, TheCharactersControls) {
    ShowOnly(ui_.characterControls);
    const engine::Bitmap picture = Shoot("play");
    ASSERT_FALSE(HasFailure());
    // The fire button's red disc, the sandbox button's green one.
    EXPECT_GT(Share(picture, Path(kCharacter, "CharacterLook/Shoot_Btn"), Reddish), 0.35);
    EXPECT_GT(Share(picture, Path(kCharacter, "Sandbox_Btn"), Greenish), 0.2);
    // The move stick's rim and the settings gear are light on the sky.
    EXPECT_GT(Share(picture, Path(kCharacter, "MoveJoystick"), Light), 0.02);
    EXPECT_GT(Share(picture, Path(kCharacter, "Setting"), Light), 0.1);
    // Every caption is drawn.
    for (const char* control : {"Sandbox_Btn/Caption", "MainGun/Caption", "Energy/Caption",
                                "CharacterLook/Shoot_Btn/Caption"}) {
        EXPECT_GT(Share(picture, Path(kCharacter, control), Light), 0.01) << control;
    }
}

TEST_F(PlayScreenshotsTest, TheSandboxPicker) {
    Click(Path(kCharacter, "Sandbox_Btn"));
    Click(Path(kPicker, "Allies"));
    ASSERT_TRUE(Shows(Path(kPicker, "AlliesPage")));
    const engine::Bitmap picture = Shoot("picker");
    ASSERT_FALSE(HasFailure());
    for (int entry = 0; entry < 3; ++entry) {
        const std::string item = Path(kPicker, "AlliesPage/SelectItem (" + std::to_string(entry) + ")");
        EXPECT_GT(Share(picture, item + "/Icon", Colourful), 0.08) << item;
        EXPECT_GT(Share(picture, item + "/Name/Name_Text", Light), 0.01) << item;
    }
    EXPECT_GT(Share(picture, Path(kPicker, "Allies"), Light), 0.02);
    // The tab of the page on show stands out from the others.
    const auto currentTab = [](Rgb c) {
        return std::abs(c.r - 56) < 8 && std::abs(c.g - 115) < 8 && std::abs(c.b - 199) < 8;
    };
    EXPECT_GT(Share(picture, Path(kPicker, "Allies"), currentTab), 0.5);
    EXPECT_LT(Share(picture, Path(kPicker, "Paper"), currentTab), 0.05);
    EXPECT_GT(Share(picture, Path(kPicker, "Close_Btn"), Reddish), 0.2);
}

}  // namespace
