#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/image/Bitmap.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "game/sandbox/PickerLists.h"
#include "scenes/Widgets.h"
#include "tests/scenes/game/interface/PlayInterfaceFixture.h"
#include "tests/support/PictureWindow.h"
#include "tests/support/Pictures.h"

// Pictures of the play screen at 1280x720 as the real renderer draws it:
// the character's controls, the picker opened by its button and the
// settings popup in both languages. Each is
// kept as a PNG ($SANDBOX_SCREENSHOT_DIR, or menu-screenshots/ of the working
// folder) and checked as an image: each control shows its own picture where
// its rectangle is. They are drawn offscreen, like the play scene's other
// pictures: in a real window on the virtual display the leak check's thread
// tracer crashed at exit in about half the runs of the picker's picture
// (the menu's pictures keep the real window).

namespace {

using namespace play_interface_test;

using testing_support::PictureWindow;
using testing_support::Rgb;

class PlayScreenshotsTest : public PlayScreenTest {
protected:
    void SetUp() override {
        window_ = PictureWindow::open(engine(), PictureWindow::Display::Offscreen);
        ASSERT_TRUE(window_);
        scenes::menuCamera(world());
        Build(false);
    }

    // Draws the next frame, keeps it as `name`.png and reads it back.
    engine::Bitmap Shoot(const std::string& name) {
        return window_->shoot(
            testing_support::PictureFolder(std::filesystem::current_path() / "menu-screenshots") /
            (name + ".png"));
    }

    // The share of the control's on-screen pixels that `counts`.
    template <typename Predicate>
    double Share(const engine::Bitmap& picture, std::string_view path, Predicate counts) {
        return testing_support::Share(picture, OnScreen(path), counts);
    }

    std::unique_ptr<PictureWindow> window_;
};

bool Reddish(Rgb c) {
    return c.r > 140 && c.r > c.g + 60 && c.r > c.b + 60;
}
bool Greenish(Rgb c) {
    return c.g > 90 && c.g > c.r + 25 && c.g > c.b;
}
bool Light(Rgb c) {
    return c.r + c.g + c.b > 600;
}
bool Colourful(Rgb c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 60;
}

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
    EXPECT_GT(Share(picture, Path(kCharacter, "Undo"), Light), 0.05);
    EXPECT_GT(Share(picture, Path(kCharacter, "Redo"), Light), 0.05);
    // Every caption is drawn.
    for (const char* control :
         {"Sandbox_Btn/Caption", "MainGun/Caption", "Energy/Caption",
          "CharacterLook/Shoot_Btn/Caption", "Undo/Caption", "Redo/Caption"}) {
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
        const std::string item =
            Path(kPicker, "AlliesPage/SelectItem (" + std::to_string(entry) + ")");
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
    // The way to the saved sandboxes, its label on its face.
    EXPECT_GT(Share(picture, Path(kPicker, "Slots/Label"), Light), 0.01);
}

// The picker's search, typed in Chinese and then in English over the
// favourites page that holds every entry: the field shows what was typed,
// and the page only the entries whose name holds it.
TEST_F(PlayScreenshotsTest, TheSearchInBothLanguages) {
    std::string everything;
    for (const char* entry :
         {"PAPER_0", "PAPER_1", "PAPER_2", "ENEMIES_0", "ENEMIES_1", "ENEMIES_2", "ALLIES_0",
          "ALLIES_1", "ALLIES_2", "SHIPS_0", "SHIPS_1", "CONSTRUCTION_0", "CONSTRUCTION_1",
          "CONSTRUCTION_2", "SYRINGES_0", "OTHERS_0", "OTHERS_1"}) {
        everything += std::string(entry) + ",";
    }
    engine().store().setString(game::kFavouritesKey, everything);
    constexpr Rgb kTileFace{31, 46, 77};
    struct Case {
        const char* language;
        const char* typed;
        int matches;
        const char* picture;
    };
    for (const Case& c : {Case{"Chinese", "兵", 5, "picker-search-zh"},
                          Case{"English", "target", 3, "picker-search-en"}}) {
        SCOPED_TRACE(c.picture);
        Click(Path(kCharacter, "Setting"));
        Click(std::string("GameCanvas/SettingPopup/Window/Language/") + c.language);
        Click("GameCanvas/SettingPopup/Window/Buttons/SettingClose");
        Click(Path(kCharacter, "Sandbox_Btn"));
        Click(Path(kPicker, "Favourites"));
        Click(Path(kPicker, "Search"));
        engine().input().feedText(c.typed);
        Step(2);
        const engine::Bitmap picture = Shoot(c.picture);
        ASSERT_FALSE(HasFailure());
        // A word or a character on a long dark field.
        EXPECT_GT(Share(picture, Path(kPicker, "Search/Value"), Light), 0.001);
        for (int slot = 0; slot < 17; ++slot) {
            const std::string tile =
                Path(kPicker, "FavouritesPage/Shortcut (" + std::to_string(slot) + ")");
            EXPECT_EQ(Shows(tile), slot < c.matches) << tile;
            if (slot < c.matches) {
                // The icon covers much of the entry's face (the steel target is grey).
                EXPECT_LT(
                    testing_support::ShareNear(picture, OnScreen(tile + "/Icon"), kTileFace, 12),
                    0.8)
                    << tile;
                EXPECT_GT(Share(picture, tile + "/Name/Name_Text", Light), 0.002) << tile;
            }
        }
        // What was typed is taken out again before the next language.
        for (int i = 0; i < 6; ++i) {
            engine().input().pressKey(engine::Key::Backspace);
            Step();
            engine().input().releaseKey(engine::Key::Backspace);
        }
        Click(Path(kPicker, "Close_Btn"));
    }
}

// The settings popup over the play screen, in Chinese and then in English
// as its own language button switches it: the rows' names, the buttons'
// faces each with its label, and the language in use on the brighter face.
TEST_F(PlayScreenshotsTest, TheSettingsPopupInBothLanguages) {
    const std::string window = "GameCanvas/SettingPopup/Window";
    Click(Path(kCharacter, "Setting"));
    ASSERT_TRUE(Shows(window));
    constexpr Rgb kFace{41, 80, 134};
    constexpr Rgb kChosen{56, 115, 199};
    struct Case {
        const char* button;
        const char* other;
        const char* picture;
    };
    for (const Case& c : {Case{"Chinese", "English", "settings-popup-zh"},
                          Case{"English", "Chinese", "settings-popup-en"}}) {
        SCOPED_TRACE(c.picture);
        Click(Path(window, std::string("Language/") + c.button));
        const engine::Bitmap picture = Shoot(c.picture);
        ASSERT_FALSE(HasFailure());
        EXPECT_GT(Share(picture, Path(window, "Title"), Light), 0.01);
        for (const char* name : {"view", "sound", "vibration", "Language/language_name"}) {
            EXPECT_GT(Share(picture, Path(window, name), Light), 0.01) << name;
        }
        for (const char* button : {"SettingClose", "SettingSlots", "SettingHome", "SettingQuit"}) {
            const std::string path = Path(window, std::string("Buttons/") + button);
            EXPECT_GT(testing_support::ShareNear(picture, OnScreen(path), kFace, 8), 0.6) << button;
            EXPECT_GT(Share(picture, path, Light), 0.01) << button;
        }
        const std::string chosen = Path(window, std::string("Language/") + c.button);
        const std::string other = Path(window, std::string("Language/") + c.other);
        EXPECT_GT(testing_support::ShareNear(picture, OnScreen(chosen), kChosen), 0.6);
        EXPECT_LT(testing_support::ShareNear(picture, OnScreen(other), kChosen), 0.05);
        EXPECT_GT(Share(picture, chosen, Light), 0.01);
        EXPECT_GT(Share(picture, other, Light), 0.01);
    }
}

}  // namespace

// The layout mode over the character's controls, in Chinese and then in
// English: the hint, the set tabs, reset and done each with its label, and
// the size buttons over the chosen control.
TEST_F(PlayScreenshotsTest, TheLayoutModeInBothLanguages) {
    const std::string layer = "GameCanvas/LayoutMode";
    constexpr Rgb kFace{41, 80, 134};
    for (const char* language : {"Chinese", "English"}) {
        const std::string picture = std::string("layout-mode-") + (*language == 'C' ? "zh" : "en");
        SCOPED_TRACE(picture);
        Click(Path(kCharacter, "Setting"));
        Click(std::string("GameCanvas/SettingPopup/Window/Language/") + language);
        Click("GameCanvas/SettingPopup/Window/Buttons/SettingLayout");
        ASSERT_TRUE(Shows(layer));
        // Choosing a control shows its size buttons.
        Click(Path(kCharacter, "MainGun"));
        ASSERT_TRUE(Shows(Path(layer, "SizeButtons")));
        const engine::Bitmap shot = Shoot(picture);
        ASSERT_FALSE(HasFailure());
        EXPECT_GT(Share(shot, Path(layer, "Hint"), Light), 0.01);
        for (const char* button : {"LayoutCharacter", "LayoutShip", "LayoutTurret", "LayoutReset",
                                   "LayoutDone", "SizeButtons/Smaller", "SizeButtons/Larger"}) {
            const std::string path = Path(layer, button);
            EXPECT_GT(testing_support::ShareNear(shot, OnScreen(path), kFace, 8), 0.4) << button;
            EXPECT_GT(Share(shot, path, Light), 0.005) << button;
        }
        // The size buttons lie under the chosen control's caption: it is at the top.
        const engine::UiRect gun = ScreenRect(Path(kCharacter, "MainGun"));
        const engine::UiRect sizes = ScreenRect(Path(layer, "SizeButtons"));
        EXPECT_NEAR(sizes.center().x, gun.center().x, 1.0f);
        EXPECT_LE(sizes.max().y, ScreenRect(Path(kCharacter, "MainGun/Caption")).min.y);
        Click(Path(layer, "LayoutDone"));
    }
}
