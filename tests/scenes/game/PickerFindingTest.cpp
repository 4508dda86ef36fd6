#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/core/GameState.h"
#include "game/player/Character.h"
#include "game/sandbox/PickerLists.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/weapons/Weapon.h"
#include "tests/scenes/game/PlaySceneTest.h"
#include "tests/support/PhoneHost.h"

// The picker's favourites, its recent page and its search, played on the
// real play scene through its controls.

namespace {

using engine::Key;
using game::ITEM_TYPE;
using game::WEAPON_TYPE;

class PickerFindingTest : public testing_support::PlaySceneTest {
protected:
    void SetUp() override {
        OpenPlayScene();
        Simulate(0.5f);
    }

    static std::string InPicker(std::string_view path) {
        return std::string(kPicker) + "/" + std::string(path);
    }
    static std::string Entry(std::string_view page, int index) {
        return InPicker(std::string(page) + "Page/SelectItem (" + std::to_string(index) + ")");
    }
    static std::string Shortcut(std::string_view page, int index) {
        return InPicker(std::string(page) + "Page/Shortcut (" + std::to_string(index) + ")");
    }

    // Opens the picker if it is closed and shows the page of `tab`.
    void ShowPage(std::string_view tab) {
        if (!Shows(kPicker)) {
            Click(Control("Sandbox_Btn"));
        }
        Click(InPicker(tab));
    }
    void ClosePicker() {
        Click(InPicker("Close_Btn"));
        // Showing a page may have begun a change of weapon: let it end.
        Simulate(1.2f);
    }

    // The name an entry shows, as the player reads it.
    std::string NameOn(const std::string& entry) {
        engine::GameObject* label = Object(entry + "/Name/Name_Text");
        auto* text = label ? label->getComponent<engine::Text>() : nullptr;
        return text ? text->text() : "";
    }
    // The entries of a shortcut page that show, by the names they show.
    std::vector<std::string> Listed(std::string_view page) {
        std::vector<std::string> names;
        for (int i = 0; i < 17; ++i) {
            if (Shows(Shortcut(page, i))) {
                names.push_back(NameOn(Shortcut(page, i)));
            }
        }
        return names;
    }
    // Which entries of a kind's page show.
    std::vector<bool> Shown(std::string_view page, int entries) {
        std::vector<bool> shown;
        for (int i = 0; i < entries; ++i) {
            shown.push_back(Shows(Entry(page, i)));
        }
        return shown;
    }

    WEAPON_TYPE Held() {
        game::Weapon* weapon = game::Character::Instance.in(world().services())->CurrentWeapon();
        return weapon ? weapon->type : WEAPON_TYPE::OTHER;
    }

    // Typing while the search field has the focus.
    void Type(std::string_view text) {
        engine().input().feedText(text);
        Step();
    }
    void TypeKey(Key key) {
        engine().input().pressKey(key);
        Step();
        engine().input().releaseKey(key);
    }
    // Whether the caption of a kind's tab is dimmed.
    bool Dimmed(std::string_view tab) {
        return Object(InPicker(std::string(tab) + "/Label"))
                   ->getComponent<engine::Text>()
                   ->color()
                   .a < 0.5f;
    }
    std::string SearchShows() {
        return Object(InPicker("Search/Value"))->getComponent<engine::Text>()->text();
    }

    // Places the entry ahead, then turns so that the next spot is clear.
    void PlaceAndTurn(std::string_view page, int index) {
        Pick(page, index);
        Fire(0.1f);
        Simulate(0.5f);
        Turn(80.0f);
    }
};

// Starred on their own pages, a unit, the syringe and the flamethrower are
// on the favourites page after a restart, in the order they were starred,
// and each arms there what it arms on its own page; a star taken off and a
// clear of the stored settings take them off the page.
TEST_F(PickerFindingTest, StarredEntriesSurviveARestartAndArmAsOnTheirOwnPages) {
    ShowPage("Enemies");
    Click(Entry("Enemies", 1) + "/Star");
    EXPECT_EQ(State().ItemType, ITEM_TYPE::PAPER) << "the star does not pick the entry";
    ShowPage("Syringes");
    Click(Entry("Syringes", 0) + "/Star");
    ShowPage("Others");
    Click(Entry("Others", 1) + "/Star");
    ClosePicker();

    RestartEngine();
    OpenPlayScene();
    Simulate(0.5f);
    Click(Control("MainGun"));
    Simulate(1.2f);
    ASSERT_EQ(Held(), WEAPON_TYPE::MAIN);

    ShowPage("Favourites");
    EXPECT_EQ(Listed("Favourites"), (std::vector<std::string>{"重装兵", "注射器", "喷火器"}));
    Click(Shortcut("Favourites", 1));
    Simulate(1.2f);
    EXPECT_EQ(Held(), WEAPON_TYPE::SERINGE);
    Click(Shortcut("Favourites", 2));
    Simulate(1.2f);
    EXPECT_EQ(Held(), WEAPON_TYPE::FIRE);
    EXPECT_TRUE(Shows(Shortcut("Favourites", 2) + "/Selected"));
    EXPECT_FALSE(Shows(Shortcut("Favourites", 1) + "/Selected"));
    Click(Shortcut("Favourites", 0));
    Simulate(1.2f);
    EXPECT_EQ(Held(), WEAPON_TYPE::GRAVY);
    EXPECT_EQ(State().ItemType, ITEM_TYPE::ENEMIES);
    EXPECT_EQ(State().ItemIndex, 1);
    EXPECT_TRUE(Shows(Shortcut("Favourites", 0) + "/Selected"));
    EXPECT_FALSE(Shows(Shortcut("Favourites", 2) + "/Selected"));
    ClosePicker();
    Fire(0.1f);
    EXPECT_EQ(Sandbox().allItems.size(), 1u);
    EXPECT_TRUE(log.contains("创建ENEMIES_1"));

    ShowPage("Favourites");
    Click(Shortcut("Favourites", 1) + "/Star");
    EXPECT_EQ(Listed("Favourites"), (std::vector<std::string>{"重装兵", "喷火器"}));
    ClosePicker();
    TestPanel("ClearData");
    ShowPage("Favourites");
    EXPECT_TRUE(Listed("Favourites").empty());
    EXPECT_TRUE(Shows(InPicker("FavouritesPage/Empty")));
}

// Five placements, the first one again last: the recent page lists each
// once, newest first, and its entries choose as their own pages do.
TEST_F(PickerFindingTest, TheRecentPageListsTheLastPlacedNewestFirstEachOnce) {
    ShowPage("Recent");
    EXPECT_TRUE(Shows(InPicker("RecentPage/Empty")));
    ClosePicker();
    PlaceAndTurn("Paper", 0);
    PlaceAndTurn("Enemies", 0);
    PlaceAndTurn("Allies", 0);
    PlaceAndTurn("Construction", 0);
    PlaceAndTurn("Paper", 0);
    ASSERT_EQ(Sandbox().allItems.size(), 5u);

    ShowPage("Recent");
    EXPECT_FALSE(Shows(InPicker("RecentPage/Empty")));
    EXPECT_EQ(Listed("Recent"), (std::vector<std::string>{"纸靶", "木箱", "卫兵", "步兵"}));
    Click(Shortcut("Recent", 1));
    EXPECT_EQ(State().ItemType, ITEM_TYPE::CONSTRUCTION);
    EXPECT_EQ(State().ItemIndex, 0);
}

// Typed text filters every page by the entries' English names in any case
// and by their Chinese names, moving what is left into the first slots;
// the IME's composition shows in the field without filtering; keys typed
// do not reach the game; clearing the field brings every entry back.
TEST_F(PickerFindingTest, TypingFiltersEveryPageAndClearingTheFieldRestoresThem) {
    ShowPage("Allies");
    Click(Entry("Allies", 0) + "/Star");
    ShowPage("Others");
    Click(Entry("Others", 0) + "/Star");
    ShowPage("Enemies");
    const engine::UiRect firstSlot = ScreenRect(Entry("Enemies", 0));
    const engine::UiRect gunnerSlot = ScreenRect(Entry("Enemies", 2));

    Click(InPicker("Search"));
    ASSERT_TRUE(engine().input().textInputActive());
    Type("GUN");
    EXPECT_EQ(Shown("Enemies", 3), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(ScreenRect(Entry("Enemies", 2)).min, firstSlot.min);
    ShowPage("Others");
    EXPECT_FALSE(engine().input().textInputActive()) << "a press elsewhere lets the field go";
    EXPECT_EQ(Shown("Others", 2), (std::vector<bool>{true, false}));
    ShowPage("Paper");
    EXPECT_EQ(Shown("Paper", 3), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Dimmed("Paper")) << "the tab of a page with no match dims";
    EXPECT_FALSE(Dimmed("Enemies"));
    EXPECT_TRUE(Shows(InPicker("PaperPage/NoMatch")));
    ShowPage("Favourites");
    EXPECT_EQ(Listed("Favourites"), (std::vector<std::string>{"水枪"}));

    Click(InPicker("Search"));
    for (int i = 0; i < 3; ++i) {
        TypeKey(Key::Backspace);
    }
    engine().input().feedComposition("bing");
    Step();
    EXPECT_EQ(SearchShows(), "bing|");
    EXPECT_EQ(Listed("Favourites"), (std::vector<std::string>{"卫兵", "水枪"}));
    engine().input().feedComposition("");
    Type("兵");
    EXPECT_EQ(SearchShows(), "兵|");
    EXPECT_EQ(Listed("Favourites"), (std::vector<std::string>{"卫兵"}));

    const engine::Vec3 before = PlayerPosition();
    engine().input().pressKey(Key::W);
    Simulate(1.0f);
    engine().input().releaseKey(Key::W);
    EXPECT_LT(glm::distance(PlayerPosition(), before), 0.01f) << "W went to the search field";
    EXPECT_EQ(SearchShows(), "兵|");

    ShowPage("Enemies");
    EXPECT_EQ(Shown("Enemies", 3), (std::vector<bool>{true, true, false}));
    Click(InPicker("Search"));
    TypeKey(Key::Backspace);
    TypeKey(Key::Escape);
    EXPECT_FALSE(engine().input().textInputActive());
    EXPECT_EQ(Shown("Enemies", 3), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(ScreenRect(Entry("Enemies", 2)).min, gunnerSlot.min);
    EXPECT_FALSE(Dimmed("Paper"));
    EXPECT_TRUE(Shows(InPicker("Search/Placeholder")));
    ShowPage("Favourites");
    EXPECT_EQ(Listed("Favourites"), (std::vector<std::string>{"卫兵", "水枪"}));
}

// On a phone that refuses videos, a locked entry on the favourites page
// asks for the video and changes nothing until one is watched; a phone has
// no search field.
class PickerOnAPhoneTest : public PickerFindingTest {
protected:
    void SetUp() override {
        auto host = std::make_unique<testing_support::PhoneHost>();
        phone = host.get();
        engine().setHost(std::move(host));
        PickerFindingTest::SetUp();
    }

    testing_support::PhoneHost* phone = nullptr;
};

TEST_F(PickerOnAPhoneTest, ALockedFavouriteStillAsksForTheVideo) {
    ShowPage("Enemies");
    EXPECT_FALSE(Shows(InPicker("Search")));
    Click(Entry("Enemies", 2) + "/Star");
    ShowPage("Favourites");
    ASSERT_EQ(Listed("Favourites"), (std::vector<std::string>{"射手"}));
    EXPECT_TRUE(Shows(Shortcut("Favourites", 0) + "/Video"));

    Click(Shortcut("Favourites", 0));
    EXPECT_EQ(phone->videosAsked, 1);
    EXPECT_EQ(State().ItemType, ITEM_TYPE::PAPER);
    EXPECT_TRUE(Shows(Shortcut("Favourites", 0) + "/Video"));
    Simulate(3.0f);

    phone->answer = testing_support::VideoAnswer::Grant;
    Click(Shortcut("Favourites", 0));
    Step();
    EXPECT_EQ(phone->videosAsked, 2);
    EXPECT_EQ(engine().store().getInt("ENEMIES_2", 0), 1);
    EXPECT_EQ(State().ItemType, ITEM_TYPE::ENEMIES);
    EXPECT_EQ(State().ItemIndex, 2);
    EXPECT_FALSE(Shows(Shortcut("Favourites", 0) + "/Video"));
    EXPECT_TRUE(Shows(Shortcut("Favourites", 0) + "/Selected"));
}

}  // namespace
