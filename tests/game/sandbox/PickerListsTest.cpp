#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "game/sandbox/PickerLists.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using Names = std::vector<std::string>;

class PickerListsTest : public ::testing::Test {
protected:
    testing_support::TemporaryDirectory folder;
    engine::KeyValueStore store{folder.path() / "settings.db"};
};

// Newest first, each name once, the newest eight only.
TEST_F(PickerListsTest, TheRecentListKeepsTheNewestEightEachOnce) {
    for (const char* name : {"PAPER_0", "ALLIES_1", "PAPER_0"}) {
        game::RememberPlaced(store, name);
    }
    EXPECT_EQ(game::ReadEntryList(store, game::kRecentKey), (Names{"PAPER_0", "ALLIES_1"}));
    for (int i = 0; i < 9; ++i) {
        game::RememberPlaced(store, "ENEMIES_" + std::to_string(i));
    }
    const Names recent = game::ReadEntryList(store, game::kRecentKey);
    ASSERT_EQ(recent.size(), game::kRecentLength);
    EXPECT_EQ(recent.front(), "ENEMIES_8");
    EXPECT_EQ(recent.back(), "ENEMIES_1");
}

// A star adds at the end and takes out again; a list written by hand with
// empty places and a name no entry has reads without the empty places and
// keeps the rest.
TEST_F(PickerListsTest, FavouritesToggleAndAHandWrittenListLosesNothing) {
    game::ToggleFavourite(store, "SHIPS_1");
    game::ToggleFavourite(store, "OTHERS_0");
    EXPECT_TRUE(game::IsFavourite(store, "SHIPS_1"));
    game::ToggleFavourite(store, "SHIPS_1");
    EXPECT_FALSE(game::IsFavourite(store, "SHIPS_1"));
    EXPECT_EQ(game::ReadEntryList(store, game::kFavouritesKey), (Names{"OTHERS_0"}));

    store.setString(game::kFavouritesKey, ",,PAPER_0,,LASER_9,");
    game::ToggleFavourite(store, "ALLIES_2");
    EXPECT_EQ(game::ReadEntryList(store, game::kFavouritesKey),
              (Names{"PAPER_0", "LASER_9", "ALLIES_2"}));
}

}  // namespace
