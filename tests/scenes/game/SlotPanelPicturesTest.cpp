#include <gtest/gtest.h>

#include <string>

#include "engine/image/Bitmap.h"
#include "engine/image/SpriteLibrary.h"
#include "engine/input/Input.h"
#include "game/sandbox/SandboxSlots.h"
#include "tests/scenes/game/PlayPictures.h"
#include "tests/support/Pictures.h"

// The panel of saved sandboxes as the player sees it, in Chinese and in
// English: two slots, each with the picture of the sandbox taken as it was
// saved, its name, time and counts, and the buttons of each row.

namespace {

using testing_support::Rgb;
using testing_support::Share;

constexpr std::string_view kPanel = "GameCanvas/SlotPanel/Window";
constexpr std::string_view kSettings = "GameCanvas/SettingPopup/Window";

std::string InPanel(std::string_view path) {
    return std::string(kPanel) + "/" + std::string(path);
}

bool Light(const Rgb& c) {
    return c.r + c.g + c.b > 500;
}

class SlotPanelPicturesTest : public testing_support::PlayPictures {
protected:
    void PlaceAndSave(std::string_view page, int count) {
        Pick(page, 0);
        for (int i = 0; i < count; ++i) {
            Fire(0.1f);
            Simulate(0.3f);
            Turn(30.0f);
        }
        Click(Control("Sandbox_Btn"));
        Click(std::string(kPicker) + "/Slots");
        Click(InPanel("SaveNew"));
        // The panel steps away for the frame the slot's picture is taken of.
        EXPECT_FALSE(Shows(kPanel));
        DrawFrame();
        Step();
        EXPECT_TRUE(Shows(kPanel));
        Click(InPanel("Close_Btn"));
    }

    void ShowPanelIn(const char* language) {
        Click(Control("Setting"));
        Click(std::string(kSettings) + "/Language/" + language);
        Click(std::string(kSettings) + "/Buttons/SettingSlots");
        ASSERT_TRUE(Shows(kPanel));
    }
};

TEST_F(SlotPanelPicturesTest, TwoSlotsWithTheirPicturesInBothLanguages) {
    PlaceAndSave("Enemies", 3);
    PlaceAndSave("Allies", 2);
    const auto slots = game::SandboxSlots::Of(world().services()).List();
    ASSERT_EQ(slots.size(), 2u);
    for (const game::SlotEntry& slot : slots) {
        ASSERT_TRUE(slot.thumbnail) << slot.id;
        const engine::SpriteRef picture = engine::SpriteLibrary::fromFile(*slot.thumbnail);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->bitmap->width, 256);
    }

    // The newer slot, first in the list, named by the player.
    Click(Control("Sandbox_Btn"));
    Click(std::string(kPicker) + "/Slots");
    Click(InPanel("Slot (0)/Rename"));
    engine().input().feedText("前哨基地 Outpost");
    Step();
    Click(InPanel("Renamer/Box/Keep"));
    Click(InPanel("Close_Btn"));

    for (const char* language : {"Chinese", "English"}) {
        SCOPED_TRACE(language);
        ShowPanelIn(language);
        const engine::Bitmap picture =
            Picture(std::string("slots-") + (language == std::string("Chinese") ? "zh" : "en"));
        ASSERT_FALSE(HasFailure());
        EXPECT_GT(Share(picture, OnScreen(InPanel("Title")), Light), 0.01);
        for (const char* row : {"Slot (0)", "Slot (1)"}) {
            const std::string at = InPanel(row);
            // The picture of the sandbox: the sky's blue and the lit ground,
            // never the empty frame's near black.
            EXPECT_GT(Share(picture, OnScreen(at + "/Thumbnail"),
                            [](const Rgb& c) { return c.r + c.g + c.b > 120; }),
                      0.3)
                << row;
            for (const char* part : {"Name", "Details", "Load/Label", "Rename/Label",
                                     "Export/Label", "Delete/Label"}) {
                EXPECT_GT(Share(picture, OnScreen(at + "/" + part), Light), 0.01)
                    << row << " " << part;
            }
        }
        EXPECT_FALSE(Shows(InPanel("Slot (2)")));
        EXPECT_GT(Share(picture, OnScreen(InPanel("SaveNew/Label")), Light), 0.01);
        EXPECT_GT(Share(picture, OnScreen(InPanel("Import/Label")), Light), 0.01);

        // The named slot exported, and the list of files to import.
        Click(InPanel("Slot (0)/Export"));
        if (Shows(InPanel("Question"))) {
            Click(InPanel("Question/Box/Yes"));
        }
        Click(InPanel("Import"));
        ASSERT_TRUE(Shows(InPanel("Importer")));
        const engine::Bitmap files = Picture(std::string("slots-import-") +
                                             (language == std::string("Chinese") ? "zh" : "en"));
        for (const char* part : {"Title", "File (0)/FileName", "Cancel/Label"}) {
            EXPECT_GT(Share(files, OnScreen(InPanel(std::string("Importer/Box/") + part)), Light),
                      0.01)
                << part;
        }
        Click(InPanel("Importer/Box/Cancel"));
        Click(InPanel("Close_Btn"));
    }
}

}  // namespace
