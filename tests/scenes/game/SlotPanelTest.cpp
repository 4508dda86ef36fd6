/*
 * Plays the slot panel by clicking its controls in the running play scene, then checks each
 * outcome against the texts the panel shows, the slots in the list, the files in the slot folder
 * and the targets that still stand. SetUp opens the scene for every test. The row buttons need the
 * panel open, through the picker or the settings, while placing more targets or pressing Undo
 * comes after it has closed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/sandbox/SandboxFile.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/sandbox/SandboxSlots.h"
#include "game/services/LocalizationManager.h"
#include "tests/scenes/game/PlaySceneTest.h"

namespace {

using engine::Vec3;

constexpr std::string_view kPanel = "GameCanvas/SlotPanel/Window";

std::string InPanel(std::string_view path) {
    return std::string(kPanel) + "/" + std::string(path);
}

// The row counts from 0 on the page now shown, not over the whole list: with five rows a page, row
// 4 of page 4 is the twentieth slot.
std::string InRow(int row, std::string_view part) {
    return InPanel("Slot (" + std::to_string(row) + ")/" + std::string(part));
}

class SlotPanelTest : public testing_support::PlaySceneTest {
protected:
    void SetUp() override { OpenPlayScene(); }

    // Null and inactive entries are left out, so erased targets don't count even if the list still
    // holds them. The order is that of allItems, which lets a test compare two results index by
    // index.
    std::vector<Vec3> Positions() {
        std::vector<Vec3> positions;
        for (const auto& placed : Sandbox().allItems) {
            if (placed && placed->activeInHierarchy()) {
                positions.push_back(placed->transform().position());
            }
        }
        return positions;
    }

    // A failed ASSERT in here leaves only this helper; the calling test runs on.
    void OpenFromPicker() {
        Click(Control("Sandbox_Btn"));
        Click(std::string(kPicker) + "/Slots");
        ASSERT_TRUE(Shows(kPanel));
        EXPECT_FALSE(Shows(kPicker));
    }

    void OpenFromSettings() {
        Click(Control("Setting"));
        Click("GameCanvas/SettingPopup/Window/Buttons/SettingSlots");
        ASSERT_TRUE(Shows(kPanel));
    }

    // A missing object or one without a Text reads as "", so a wrong path fails the comparison
    // instead of crashing. It does not tell whether the text is visible.
    std::string Shown(std::string_view path) {
        const engine::GameObject* object = Object(path);
        const engine::Text* text = object ? object->getComponent<engine::Text>() : nullptr;
        return text ? text->text() : "";
    }

    game::SandboxSlots Slots() { return game::SandboxSlots::Of(world().services()); }
    // Gives -1 while nothing is stored under the key, which keeps "never written" apart from a
    // count of 0.
    int EraseCount() { return engine().store().getInt("EraseCount", -1); }
    // An unknown key gives a sentence naming it, so the failed comparison shows which key is
    // missing.
    std::string Text(const std::string& key) {
        const std::string* text =
            game::LocalizationManager::GetInstance(world().services()).GetValue(key);
        return text ? *text : "no text for " + key;
    }
};

TEST_F(SlotPanelTest, SaveChangeAndLoadBringsTheSavedSandboxBackAsOneStep) {
    Pick("Paper", 0);
    PlaceFan(2);
    const std::vector<Vec3> saved = Positions();
    OpenFromPicker();
    Click(InPanel("SaveNew"));
    ASSERT_EQ(Slots().List().size(), 1u);
    EXPECT_TRUE(Shows(InRow(0, "Load")));
    EXPECT_FALSE(Shows(InPanel("Slot (1)")));
    // Named by its time until renamed, with the counts of each side.
    const game::SlotEntry slot = Slots().List().front();
    EXPECT_EQ(Shown(InRow(0, "Name")), game::SandboxSlots::TimeName(slot.savedAt));
    EXPECT_NE(Shown(InRow(0, "Details")).find("2"), std::string::npos);
    Click(InPanel("Close_Btn"));
    EXPECT_FALSE(Shows(kPanel));

    // Loading right after saving loses nothing: no question.
    OpenFromSettings();
    Click(InRow(0, "Load"));
    EXPECT_FALSE(Shows(InPanel("Question")));
    EXPECT_FALSE(Shows(kPanel));
    EXPECT_EQ(Positions().size(), 2u);

    Pick("Paper", 0);
    PlaceFan(1);
    ASSERT_EQ(Positions().size(), 3u);
    OpenFromSettings();
    Click(InRow(0, "Load"));
    // The third target was never saved: the load asks first, and No keeps it.
    ASSERT_TRUE(Shows(InPanel("Question")));
    Click(InPanel("Question/Box/No"));
    EXPECT_FALSE(Shows(InPanel("Question")));
    EXPECT_EQ(Positions().size(), 3u);

    // Read before the load, which may spend an erase: from 1 the count must drop to 0, and from 0
    // it must stay there, as max(-1, 0) is 0.
    const int erasesBefore = EraseCount();
    Click(InRow(0, "Load"));
    Click(InPanel("Question/Box/Yes"));
    EXPECT_FALSE(Shows(kPanel));
    const std::vector<Vec3> loaded = Positions();
    ASSERT_EQ(loaded.size(), saved.size());
    // Compared by index, so the load must also keep the order of placing; the size check above
    // keeps both indexes in range.
    for (size_t i = 0; i < loaded.size(); ++i) {
        EXPECT_LT(glm::distance(loaded[i], saved[i]), 0.001f) << i;
    }
    // Clearing the placed targets took an erase, as the erase button does.
    EXPECT_EQ(EraseCount(), std::max(erasesBefore - 1, 0));

    // The load is a step: Undo brings back the three that stood before it.
    Click(Control("Undo"));
    EXPECT_EQ(Positions().size(), 3u);
}

TEST_F(SlotPanelTest, RenameTakesTypedTextAndDeleteAsksFirst) {
    OpenFromPicker();
    Click(InPanel("SaveNew"));
    Click(InRow(0, "Rename"));
    ASSERT_TRUE(Shows(InPanel("Renamer")));
    engine::Input& input = engine().input();
    EXPECT_TRUE(input.textInputActive());
    // Each input gets a frame of its own to reach the field. Backspace takes the "Z" but leaves
    // the space, so the "9" ends as "我的基地 9". The bar expected after it in the field is not part
    // of the name that Keep stores.
    input.feedText("我的基地 Z");
    Step();
    input.pressKey(engine::Key::Backspace);
    Step();
    input.releaseKey(engine::Key::Backspace);
    input.feedText("9");
    Step();
    EXPECT_EQ(Shown(InPanel("Renamer/Box/Field/Typed")), "我的基地 9|");
    Click(InPanel("Renamer/Box/Keep"));
    EXPECT_FALSE(input.textInputActive());
    EXPECT_FALSE(Shows(InPanel("Renamer")));
    EXPECT_EQ(Shown(InRow(0, "Name")), "我的基地 9");
    EXPECT_EQ(Slots().List().front().name, "我的基地 9");

    // Dropping a typed name keeps the old one.
    Click(InRow(0, "Rename"));
    input.feedText("x");
    Step();
    Click(InPanel("Renamer/Box/Drop"));
    EXPECT_EQ(Slots().List().front().name, "我的基地 9");

    Click(InRow(0, "Delete"));
    ASSERT_TRUE(Shows(InPanel("Question")));
    Click(InPanel("Question/Box/No"));
    EXPECT_EQ(Slots().List().size(), 1u);
    Click(InRow(0, "Delete"));
    Click(InPanel("Question/Box/Yes"));
    EXPECT_TRUE(Slots().List().empty());
    EXPECT_FALSE(Shows(InPanel("Slot (0)")));
}

TEST_F(SlotPanelTest, TwentySlotsOverFourPagesAndTheTwentyFirstIsRefused) {
    OpenFromPicker();
    for (size_t i = 0; i < game::SandboxSlots::kMostSlots; ++i) {
        Click(InPanel("SaveNew"));
    }
    ASSERT_EQ(Slots().List().size(), game::SandboxSlots::kMostSlots);
    // The message left by the last accepted save; the refused one must replace it, whatever its
    // wording.
    const std::string said = Shown(InPanel("Message"));
    Click(InPanel("SaveNew"));
    EXPECT_EQ(Slots().List().size(), game::SandboxSlots::kMostSlots);
    EXPECT_NE(Shown(InPanel("Message")), said);

    EXPECT_EQ(Shown(InPanel("Page")), "1 / 4");
    // Four clicks from page 1 reach pages 2, 3 and 4, and the last one must stay on 4. Previous
    // then leads to 3, which shows that the extra click was not counted.
    for (int page = 2; page <= 5; ++page) {
        Click(InPanel("Next"));
    }
    EXPECT_EQ(Shown(InPanel("Page")), "4 / 4");
    EXPECT_TRUE(Shows(InRow(4, "Load")));
    Click(InPanel("Previous"));
    EXPECT_EQ(Shown(InPanel("Page")), "3 / 4");
}

TEST_F(SlotPanelTest, ExportWritesAFileThatImportTakesBackAsANewSlot) {
    Pick("Paper", 0);
    PlaceFan(2);
    OpenFromPicker();
    // Nothing to import yet: the panel says so.
    Click(InPanel("Import"));
    EXPECT_FALSE(Shows(InPanel("Importer")));
    EXPECT_EQ(Shown(InPanel("Message")), Text("slot_import_none"));

    Click(InPanel("SaveNew"));
    Click(InRow(0, "Export"));
    const std::vector<std::filesystem::path> files = Slots().Importable();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(Shown(InPanel("Message")).find(files[0].filename().string()), std::string::npos);
    // A second export asks before it writes over the first; No leaves it.
    std::ofstream(files[0]) << "changed by hand";
    Click(InRow(0, "Export"));
    ASSERT_TRUE(Shows(InPanel("Question")));
    Click(InPanel("Question/Box/No"));
    // The text written by hand can't be read as a sandbox, so a failed read proves that No left
    // the file alone, and a good read after Yes proves that it was written anew.
    EXPECT_FALSE(game::ReadSandboxFile(files[0]).file);
    Click(InRow(0, "Export"));
    Click(InPanel("Question/Box/Yes"));
    EXPECT_TRUE(game::ReadSandboxFile(files[0]).file);

    // With the slot gone, the one listed after the import can only come from the file.
    Click(InRow(0, "Delete"));
    Click(InPanel("Question/Box/Yes"));
    ASSERT_TRUE(Slots().List().empty());
    Click(InPanel("Import"));
    ASSERT_TRUE(Shows(InPanel("Importer")));
    EXPECT_EQ(Shown(InPanel("Importer/Box/File (0)/FileName")), files[0].filename().string());
    EXPECT_FALSE(Shows(InPanel("Importer/Box/File (1)")));
    Click(InPanel("Importer/Box/File (0)"));
    EXPECT_FALSE(Shows(InPanel("Importer")));
    ASSERT_EQ(Slots().List().size(), 1u);
    // An imported slot takes its name from the file, without the extension.
    EXPECT_EQ(Shown(InRow(0, "Name")), files[0].stem().string());

    // The imported slot loads as the sandbox it was exported from.
    Click(InPanel("Close_Btn"));
    // One more target makes the sandbox differ from the slot, so the load asks first; ending with
    // two shows that it replaced what stood there rather than adding to it.
    Pick("Paper", 0);
    PlaceFan(1);
    OpenFromSettings();
    Click(InRow(0, "Load"));
    Click(InPanel("Question/Box/Yes"));
    EXPECT_EQ(Positions().size(), 2u);
}

TEST_F(SlotPanelTest, AFileTheReaderRefusesIsNotImportedAndThePanelSaysWhy) {
    Pick("Paper", 0);
    PlaceFan(1);
    const std::filesystem::path folder = Slots().folder();
    // No slot has been saved in this test, so the folder may not exist yet; the call does no harm
    // if it does.
    std::filesystem::create_directories(folder);
    const std::filesystem::path foreign = folder / "notes.sandbox";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // panel lists the file.
    std::ofstream(foreign) << "a list of ships to build\n";
    OpenFromPicker();
    Click(InPanel("Import"));
    Click(InPanel("Importer/Box/File (0)"));
    const std::string said = Shown(InPanel("Message"));
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with the refusal text; the reader's own error must appear in it as well.
    EXPECT_EQ(said.rfind(Text("slot_import_refused"), 0), 0u) << said;
    EXPECT_NE(said.find(game::ReadSandboxFile(foreign).error), std::string::npos) << said;
    EXPECT_TRUE(Slots().List().empty());
    EXPECT_EQ(Positions().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(foreign));
}

}  // namespace
