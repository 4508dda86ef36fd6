/*
 * Checks how sandboxes are kept as slot files in one folder: saving, listing, renaming, deleting,
 * exporting and importing. Each test passes the save time in, so the ids made from it and the
 * order of the list can be predicted. Operations report failure through an error text, which is
 * empty on success, and the tests then read the list again to see what really changed on disk. The
 * last test reaches the slots through a running engine instead of a bare temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "game/sandbox/SandboxSlots.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using game::ITEM_TYPE;
using game::SandboxSlots;

// 2027-01-01 00:00:00 UTC.
constexpr int64_t kNewYear = 1798761600;

// Makes a snapshot with the given number of units per side. One paper unit always counts towards
// the enemies, so `Sides(3, 2, 1)` holds 1 paper, 2 enemies, 2 allies and 1 ship, and lists as 3,
// 2 and 1. `enemies` must be at least 1: with 0 the paper unit is still there.
game::SandboxSnapshot Sides(int enemies, int allies, int ships) {
    game::SandboxSnapshot sandbox;
    const auto add = [&sandbox](ITEM_TYPE type, ITEM_TYPE side, int count) {
        for (int i = 0; i < count; ++i) {
            sandbox.objects.push_back({.type = type, .side = side, .health = 100.0f});
        }
    };
    add(ITEM_TYPE::PAPER, ITEM_TYPE::PAPER, 1);
    add(ITEM_TYPE::ENEMIES, ITEM_TYPE::ENEMIES, enemies - 1);
    add(ITEM_TYPE::ALLIES, ITEM_TYPE::ALLIES, allies);
    add(ITEM_TYPE::SHIPS, ITEM_TYPE::SHIPS, ships);
    return sandbox;
}

class SandboxSlotsTest : public ::testing::Test {
protected:
    fs::path folder() const { return data_.path() / "sandboxes"; }

    // Declared before `slots`, whose initialiser reads its path; members are initialised in the
    // order of declaration.
    testing_support::TemporaryDirectory data_;
    SandboxSlots slots{data_.path() / "sandboxes"};
};

TEST_F(SandboxSlotsTest, SlotsAreListedNewestFirstWithTheirTimeSidesAndThumbnail) {
    const game::SlotSaved first = slots.Save(Sides(3, 2, 1), kNewYear);
    // 90 seconds after midnight is 00:01:30, hence the id ending in "000130". The third save falls
    // in the same second and gets "-2" added instead of replacing the second.
    const game::SlotSaved second = slots.Save(Sides(1, 4, 0), kNewYear + 90);
    const game::SlotSaved sameSecond = slots.Save(Sides(1, 0, 0), kNewYear + 90);
    ASSERT_EQ(first.error, "");
    EXPECT_EQ(first.id, "20270101-000000");
    EXPECT_EQ(second.id, "20270101-000130");
    EXPECT_EQ(sameSecond.id, "20270101-000130-2");
    // Only the first slot gets a picture, so the list must show one for it and none for the
    // others.
    std::ofstream(slots.ThumbnailOf(first.id)) << "png";
    // What a stop in the middle of a save leaves aside is no slot.
    std::ofstream(folder() / "20270101-000000.sandbox.writing") << "half";

    const std::vector<game::SlotEntry> list = slots.List();
    ASSERT_EQ(list.size(), 3u);
    // The two newest have the same time, and the one saved later comes first.
    EXPECT_EQ(list[0].id, sameSecond.id);
    EXPECT_EQ(list[1].id, second.id);
    EXPECT_EQ(list[2].id, first.id);
    EXPECT_EQ(list[2].savedAt, kNewYear);
    EXPECT_EQ(list[2].name, "");
    EXPECT_EQ(list[2].enemySide, 3);
    EXPECT_EQ(list[2].allySide, 2);
    EXPECT_EQ(list[2].noSide, 1);
    EXPECT_EQ(list[2].thumbnail, slots.ThumbnailOf(first.id));
    EXPECT_FALSE(list[1].thumbnail);
    EXPECT_EQ(list[1].allySide, 4);
}

TEST_F(SandboxSlotsTest, ARenamedSlotKeepsItsNameWhenSavedOverAndAnEmptyNameGivesItsTimeBack) {
    const std::string id = slots.Save(Sides(1, 1, 0), kNewYear).id;
    // Spaces at both ends go and the line break becomes a space, but the two spaces inside the
    // name stay.
    EXPECT_EQ(slots.Rename(id, "  前哨  base\none  "), "");
    EXPECT_EQ(slots.List().at(0).name, "前哨  base one");
    EXPECT_EQ(slots.Rename(id, std::string(60, 'x')), "");
    EXPECT_EQ(slots.List().at(0).name, std::string(SandboxSlots::kLongestName, 'x'));
    // The byte 0xe5 begins a three-byte UTF-8 character, and here none of the 15 is completed. Of
    // the 45 bytes, 40 are kept, 30 of them the letters; the size is checked below, after the name
    // has also been through a save.
    EXPECT_EQ(slots.Rename(id, std::string(30, 'x') + std::string(15, '\xe5')), "");

    // Passing an id saves over that slot: the id and name stay, while the time and the counts are
    // the new ones.
    EXPECT_EQ(slots.Save(Sides(5, 0, 0), kNewYear + 600, id).id, id);
    const game::SlotEntry saved = slots.List().at(0);
    EXPECT_EQ(saved.name.size(), 30u + 10u);
    EXPECT_EQ(saved.savedAt, kNewYear + 600);
    EXPECT_EQ(saved.enemySide, 5);

    // A name of spaces only is trimmed to nothing, which counts as having no name.
    EXPECT_EQ(slots.Rename(id, "   "), "");
    EXPECT_EQ(slots.List().at(0).name, "");
    EXPECT_FALSE(SandboxSlots::TimeName(kNewYear).empty());
}

TEST_F(SandboxSlotsTest, TwentySlotsAreKeptAndTheNextIsRefusedUntilOneIsDeleted) {
    // The times are one second apart, so each slot gets an id of its own and the last in the list
    // is the one saved at `kNewYear`.
    for (size_t i = 0; i < SandboxSlots::kMostSlots; ++i) {
        ASSERT_EQ(slots.Save(Sides(1, 0, 0), kNewYear + static_cast<int64_t>(i)).error, "");
    }
    const game::SlotSaved refused = slots.Save(Sides(1, 0, 0), kNewYear + 100);
    EXPECT_EQ(refused.id, "");
    EXPECT_NE(refused.error.find("all 20 slots are taken"), std::string::npos);

    const std::string oldest = slots.List().back().id;
    // Gives the slot a picture, to see that deleting the slot takes the picture with it.
    std::ofstream(slots.ThumbnailOf(oldest)) << "png";
    EXPECT_EQ(slots.Delete(oldest), "");
    EXPECT_FALSE(fs::exists(slots.ThumbnailOf(oldest)));
    EXPECT_EQ(slots.List().size(), SandboxSlots::kMostSlots - 1);
    EXPECT_EQ(slots.Save(Sides(1, 0, 0), kNewYear + 100).error, "");
    // The id is gone by now, and deleting it again is reported as an error rather than passed
    // over.
    EXPECT_NE(slots.Delete(oldest), "");
}

TEST_F(SandboxSlotsTest, ADamagedSlotIsListedWithTheReasonAndNamesThatLeaveTheFolderAreRefused) {
    const std::string id = slots.Save(Sides(1, 0, 0), kNewYear).id;
    // Cuts the file to 40 bytes. The slot must stay in the list with its error filled in, so that
    // the player can see it, and a rename must fail with the same reason.
    fs::resize_file(folder() / (id + ".sandbox"), 40);
    const std::vector<game::SlotEntry> list = slots.List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NE(list[0].error.find("cut short"), std::string::npos) << list[0].error;
    EXPECT_NE(slots.Rename(id, "x").find("cut short"), std::string::npos);
    EXPECT_NE(slots.Save(Sides(1, 0, 0), kNewYear, "../settings").error, "");
    EXPECT_NE(slots.Load("../../etc/passwd").error.find("there is no slot"), std::string::npos);
    // From inside the folder this path leads back to the folder itself, so the next check makes
    // sure that it still exists.
    EXPECT_NE(slots.Delete("../sandboxes"), "");
    EXPECT_TRUE(fs::exists(folder()));
}

TEST_F(SandboxSlotsTest, AnExportIsNamedAsTheListShowsTheSlotAndNeverTakenForASlot) {
    const std::string id = slots.Save(Sides(2, 1, 0), kNewYear).id;
    struct Case {
        std::string name;
        std::string file;
    };
    // In a file name a colon becomes a dot, while a slash, a quote, a question mark and a leading
    // dot become underscores. The second name ends in a quote and a question mark, hence its two
    // underscores at the end.
    const Case cases[] = {
        {"My base", "My base.sandbox"},
        {"前哨/base: \"one\"?", "前哨_base. _one__.sandbox"},
        {".hidden", "_hidden.sandbox"},
        // Digits and dashes alone are a slot's name for its file.
        {"2027-1", "sandbox 2027-1.sandbox"},
    };
    for (const Case& named : cases) {
        ASSERT_EQ(slots.Rename(id, named.name), "");
        EXPECT_EQ(slots.ExportPathOf(id), folder() / named.file) << named.name;
    }
    ASSERT_EQ(slots.Rename(id, ""), "");
    // Without a name the slot's time is used, with its colons changed in the same way.
    std::string byTime = SandboxSlots::TimeName(kNewYear);
    std::replace(byTime.begin(), byTime.end(), ':', '.');
    EXPECT_EQ(slots.ExportPathOf(id), folder() / (byTime + ".sandbox"));
    EXPECT_FALSE(slots.ExportPathOf("20990101-000000"));

    // The path lies in the slot folder itself. The exported file must show up among the files to
    // import and not as a second slot, which the form of its name decides.
    const fs::path exported = *slots.ExportPathOf(id);
    EXPECT_EQ(slots.Export(id, exported), "");
    EXPECT_EQ(slots.List().size(), 1u);
    EXPECT_EQ(slots.Importable(), std::vector<fs::path>{exported});
}

TEST_F(SandboxSlotsTest, AnImportIsANewSlotNamedAsItsFileAndARefusedFileChangesNothing) {
    const std::string id = slots.Save(Sides(2, 1, 0), kNewYear).id;
    const fs::path shared = folder() / "From a friend.sandbox";
    ASSERT_EQ(slots.Export(id, shared), "");
    {
        // The friend's build knows a kind this one does not.
        std::ifstream in(shared);
        // Takes the sealed file apart: the first line is the seal and the rest is the body. A copy
        // of the first object line is given an unknown kind and added at the end.
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::string body = text.substr(text.find('\n') + 1);
        std::string line = body.substr(body.find("object "));
        line = line.substr(0, line.find('\n') + 1);
        // "object " is 7 characters long, so the kind starts at 7 and runs to the next space.
        line.replace(7, line.find(' ', 7) - 7, "VEHICLES");
        // The body has changed, so it needs a new seal in front of it. The import then skips the
        // one added object, and the sides still count 2 and 1.
        std::ofstream(shared, std::ios::trunc) << game::SealSandbox(body + line);
    }
    std::ofstream(folder() / "broken.sandbox") << "space-sandbox-file 1 99 00000000\nsaved 1\n";
    ASSERT_EQ(slots.Importable().size(), 2u);

    const game::SlotSaved imported = slots.Import(shared, kNewYear + 60);
    ASSERT_EQ(imported.error, "");
    EXPECT_EQ(imported.skipped, 1);
    const game::SlotEntry slot = slots.List().at(0);
    EXPECT_EQ(slot.id, imported.id);
    EXPECT_EQ(slot.name, "From a friend");
    EXPECT_EQ(slot.savedAt, kNewYear + 60);
    EXPECT_EQ(slot.enemySide, 2);
    EXPECT_EQ(slot.allySide, 1);
    // The file stays, to be imported again or shared.
    EXPECT_TRUE(fs::exists(shared));

    // The error must name the file and carry the same reason that reading it directly gives, and
    // the number of slots must not change.
    const game::SlotSaved refused = slots.Import(folder() / "broken.sandbox", kNewYear + 120);
    EXPECT_EQ(refused.id, "");
    EXPECT_NE(refused.error.find("broken.sandbox: "), std::string::npos) << refused.error;
    EXPECT_NE(refused.error.find(game::ReadSandboxFile(folder() / "broken.sandbox").error),
              std::string::npos);
    EXPECT_EQ(slots.List().size(), 2u);

    // Fills the folder up to the limit with times not used so far. The import that worked before
    // must now be refused, because it too needs a free slot.
    for (int64_t second = 200; slots.List().size() < SandboxSlots::kMostSlots; ++second) {
        ASSERT_EQ(slots.Save(Sides(1, 0, 0), kNewYear + second).error, "");
    }
    EXPECT_NE(slots.Import(shared, kNewYear + 999).error.find("all 20 slots are taken"),
              std::string::npos);
    EXPECT_EQ(slots.List().size(), SandboxSlots::kMostSlots);
}

class SandboxSlotsOfAGameTest : public testing_support::EngineTest {};

TEST_F(SandboxSlotsOfAGameTest,
       SlotsLieInTheDataFolderApartFromTheSettingsAndOutliveTheirClearing) {
    SandboxSlots slots = SandboxSlots::Of(world().services());
    EXPECT_EQ(slots.folder(), dataDirectory() / "sandboxes");
    ASSERT_EQ(slots.Save(Sides(2, 1, 0), kNewYear).error, "");
    // Clearing the settings store and then restarting shows that the slots do not depend on it.
    // They are looked up afresh from the new world's services, and the enemy count proves that the
    // contents were read back.
    engine().store().deleteAll();
    RestartEngine();
    ASSERT_EQ(SandboxSlots::Of(world().services()).List().size(), 1u);
    EXPECT_EQ(SandboxSlots::Of(world().services()).List()[0].enemySide, 2);
}

}  // namespace
