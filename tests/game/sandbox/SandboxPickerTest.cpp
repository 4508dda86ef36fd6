/*
 * Builds small picker pages in a test world and checks what showing a page and pressing an entry
 * change: badges, highlights, stored unlock flags, the shared choice and the weapon in hand.
 * `Page()` makes a page with its entries while it is inactive and switches it on last, so that the
 * entries are complete when the showing takes effect. A press writes the kind and index to
 * `GameState`, and a page shown later is judged against them, so the order of presses and showings
 * matters. The second fixture adds a character with ten weapon slots to make the arming visible.
 */
#include <gtest/gtest.h>

#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/DataMgr.h"
#include "game/core/GameState.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxUIItem.h"
#include "game/sandbox/SandboxUIParent.h"
#include "game/weapons/Weapon.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using game::DataMgr;
using game::ITEM_TYPE;
using game::SandboxUIItem;
using game::SandboxUIParent;

// Picker pages built as the scene set-up lays them out, in a world with the
// settings and the host bridge in test mode (a video counts as watched).
class SandboxPickerTest : public testing_support::EngineTest {
protected:
    SandboxPickerTest() { Populate(); }
    // Puts the choice back to paper unit 0, so that nothing a test pressed is left in the state.
    // The body runs before the base class is torn down, which is why `world()` can still be used
    // here.
    ~SandboxPickerTest() override {
        game::GameState::of(world().services()).ItemType = ITEM_TYPE::PAPER;
        game::GameState::of(world().services()).ItemIndex = 0;
    }

    // Runs from the constructor and again after `RestartEngine()`, when the settings objects have
    // to be made anew and `canvas` has to point at a root in the current world.
    void Populate() {
        world().createObject("DataMgr").addComponent<DataMgr>();
        world().createObject("Constant").addComponent<game::Constant>();
        canvas = &RectTransform::create(world(), "Sandbox");
    }

    // A page, shown only when asked to, with entries (index, reward) of its kind.
    SandboxUIParent& Page(ITEM_TYPE type, std::vector<std::pair<int32_t, bool>> entries,
                          bool shown = false) {
        RectTransform& page = RectTransform::create(world(), "Page", canvas);
        // Inactive from here until the end of `Page()`: showing a page is what the tests observe,
        // and it must not happen before `type` and `items` are filled.
        page.gameObject().setActive(false);
        auto& parent = page.gameObject().addComponent<SandboxUIParent>();
        parent.type = type;
        for (auto [index, reward] : entries) {
            parent.items.emplace_back(Entry(page, type, index, reward));
        }
        // For a shown page this is the moment of showing. A page left hidden has its entries but
        // has not been through that step.
        page.gameObject().setActive(shown);
        return parent;
    }

    // Makes one entry with the children the item finds by name. None of the item's own references
    // are set here, so renaming a child, such as "Video", would leave that part unfound. The name
    // follows the index: index 3 gives "Soldier 3".
    SandboxUIItem& Entry(RectTransform& page, ITEM_TYPE type, int32_t index, bool reward) {
        RectTransform& entry = RectTransform::create(world(), "SelectItem", &page);
        RectTransform::create(world(), "Video", &entry);
        RectTransform::create(world(), "Selected", &entry);
        RectTransform::create(world(), "Icon", &entry).gameObject().addComponent<engine::Image>();
        RectTransform& label = RectTransform::create(world(), "Name", &entry);
        RectTransform::create(world(), "Name_Text", &label)
            .gameObject()
            .addComponent<engine::Text>();
        auto& item = entry.gameObject().addComponent<SandboxUIItem>();
        item.type = type;
        item.index = index;
        item.reward = reward;
        item.name = "Soldier " + std::to_string(index);
        return item;
    }

    // `Badge` and `Highlight` follow references the item fills in for itself, without a null
    // check, so they are for entries whose page has been shown and whose parts exist.
    static bool Badge(const SandboxUIItem& item) { return item.video->activeSelf(); }
    static bool Highlight(const SandboxUIItem& item) { return item.selected->activeSelf(); }

    RectTransform* canvas = nullptr;
};

// Both entries go through the same showing. Entry 0 has no reward and gets no badge, while entry 1
// asks for a reward that the store does not record as earned, so its badge is on.
TEST_F(SandboxPickerTest, ShowingAPageLooksUpTheEntriesPartsAndWritesIconAndName) {
    SandboxUIParent& page = Page(ITEM_TYPE::ENEMIES, {{0, false}, {1, true}}, true);
    SandboxUIItem& plain = *page.items[0];
    EXPECT_EQ(plain.parent.get(), &page);
    ASSERT_NE(plain.nameText.get(), nullptr);
    EXPECT_EQ(plain.nameText->text(), "Soldier 0");
    EXPECT_NE(plain.icon.get(), nullptr);
    EXPECT_FALSE(Badge(plain));
    EXPECT_FALSE(Highlight(plain));
    EXPECT_TRUE(Badge(*page.items[1])) << "locked with an empty store";
}

// The entry has no children and no page above it. Updating it twice must log the missing child
// once, and a press must still write ALLIES and 4 to the choice, although there is no page to
// highlight it on.
TEST_F(SandboxPickerTest, AnEntryWithoutItsPartsIsLoggedOnceAndStillChooses) {
    RectTransform& page = RectTransform::create(world(), "Bare", canvas);
    RectTransform& entry = RectTransform::create(world(), "Lonely", &page);
    auto& item = entry.gameObject().addComponent<SandboxUIItem>();
    item.type = ITEM_TYPE::ALLIES;
    item.index = 4;
    item.Update_State();
    item.Update_State();
    EXPECT_EQ(
        log.count("SandboxUIItem on \"Lonely\": `video` not set and no child \"Video\" found"), 1u);
    EXPECT_TRUE(
        log.contains("SandboxUIItem on \"Lonely\": `parent` not set and no "
                     "SandboxUIParent on it or above it found"));
    item.Clicked();
    EXPECT_EQ(game::GameState::of(world().services()).ItemType, ITEM_TYPE::ALLIES);
    EXPECT_EQ(game::GameState::of(world().services()).ItemIndex, 4);
}

TEST_F(SandboxPickerTest, ALockedEntryUnlocksInTestModeAndStaysUnlockedAfterARestart) {
    // Two entries share kind ALLIES and index 3, so both depend on the one stored flag "ALLIES_3".
    SandboxUIParent& page = Page(ITEM_TYPE::ALLIES, {{1, false}, {3, true}, {3, true}}, true);
    SandboxUIItem& locked = *page.items[1];
    ASSERT_TRUE(Badge(locked));
    // One press does the whole chain: the reward counts as earned at once in test mode, the flag
    // is stored under kind and index, the badges go, and the entry is highlighted and chosen.
    locked.Clicked();
    EXPECT_TRUE(log.contains("激励对象：Soldier 3"));
    EXPECT_EQ(engine().store().getInt("ALLIES_3"), 1);
    EXPECT_FALSE(locked.reward);
    EXPECT_FALSE(Badge(locked));
    EXPECT_TRUE(Highlight(locked));
    EXPECT_FALSE(Badge(*page.items[2])) << "entries of the same kind and index share a flag";
    EXPECT_EQ(game::GameState::of(world().services()).ItemType, ITEM_TYPE::ALLIES);
    EXPECT_EQ(game::GameState::of(world().services()).ItemIndex, 3);

    // `page` and `locked` belong to the world before the restart and are not used past this point.
    // The new entries both ask for a reward again, so only the stored flag can explain why index 3
    // has no badge and index 4 has one.
    RestartEngine();
    Populate();
    SandboxUIParent& again = Page(ITEM_TYPE::ALLIES, {{3, true}, {4, true}}, true);
    EXPECT_FALSE(Badge(*again.items[0]));
    EXPECT_TRUE(Badge(*again.items[1]));
}

TEST_F(SandboxPickerTest, ShowingAPageKeepsTheHighlightOnlyOnThePageOfTheChoice) {
    SandboxUIParent& papers = Page(ITEM_TYPE::PAPER, {{0, false}, {1, false}}, true);
    SandboxUIParent& allies = Page(ITEM_TYPE::ALLIES, {{0, false}, {2, false}}, true);
    papers.items[1]->Clicked();
    EXPECT_TRUE(Highlight(*papers.items[1]));
    EXPECT_FALSE(Highlight(*papers.items[0]));
    // `Selection` with an entry marks it on its page only. The choice stays at PAPER and 1, which
    // sets up a highlight that does not agree with the choice.
    allies.Selection(allies.items[1].get());

    // Off and on again is a new showing. The page is ALLIES and the choice PAPER, so the highlight
    // is dropped, and the choice itself is left as it was.
    allies.gameObject().setActive(false);
    allies.gameObject().setActive(true);
    EXPECT_EQ(allies.Selection(), nullptr);
    EXPECT_FALSE(Highlight(*allies.items[1]));
    EXPECT_EQ(game::GameState::of(world().services()).ItemType, ITEM_TYPE::PAPER);
    EXPECT_EQ(game::GameState::of(world().services()).ItemIndex, 1);

    // Unlike `Selection`, a press also moves the choice, so from here the allies page is the one
    // that keeps its highlight when shown again.
    allies.items[1]->Clicked();
    EXPECT_EQ(game::GameState::of(world().services()).ItemType, ITEM_TYPE::ALLIES);
    EXPECT_EQ(game::GameState::of(world().services()).ItemIndex, 2);
    // The paper page, shown again, is no longer the choice's page.
    papers.gameObject().setActive(false);
    papers.gameObject().setActive(true);
    EXPECT_FALSE(Highlight(*papers.items[1]));
    allies.gameObject().setActive(false);
    allies.gameObject().setActive(true);
    EXPECT_TRUE(Highlight(*allies.items[1]));
}

// The character with its ten weapon slots, the placement gun in slot 0.
class SandboxPickerWeaponTest : public SandboxPickerTest {
protected:
    // Fills slots 0 to 9 in order, since the tests name weapons by slot number. Slot 7 starts as
    // the other weapon, the one the syringe page is expected to bring back.
    SandboxPickerWeaponTest() {
        GameObject& body = world().createObject("Character");
        character = &body.addComponent<game::Character>();
        for (int slot = 0; slot < 10; ++slot) {
            GameObject& held =
                world().createObject("Weapon " + std::to_string(slot), &body.transform());
            character->weapons.emplace_back(held.addComponent<game::Weapon>());
        }
        character->gravyWeapon = character->weapons[0];
        character->OtherWeapon(Slot(7));
    }

    // Does not check the range: `slot` must be below the present size of `weapons`, which one test
    // cuts to 8.
    game::Weapon* Slot(size_t slot) const { return character->weapons[slot].get(); }

    game::Character* character = nullptr;
};

TEST_F(SandboxPickerWeaponTest, ShowingAPageArmsItsWeapon) {
    // Starts from slot 2, so that ending at slot 0 can only come from showing the page.
    character->Switch_Weapon(2);
    SandboxUIParent& allies = Page(ITEM_TYPE::ALLIES, {{0, false}}, true);
    EXPECT_EQ(character->CurrentWeapon(), Slot(0)) << "unit pages arm the placement gun";

    // Slot 9 is put in the way first: the syringe page has to set the other weapon back to slot 7
    // as well as take it in hand.
    character->OtherWeapon(Slot(9));
    SandboxUIParent& syringes = Page(ITEM_TYPE::SYRINGES, {{0, false}}, true);
    EXPECT_EQ(character->OtherWeapon(), Slot(7));
    EXPECT_EQ(character->CurrentWeapon(), Slot(7)) << "before any entry is pressed";

    // A syringe entry changes neither the weapon nor the placement choice.
    game::GameState::of(world().services()).ItemType = ITEM_TYPE::ALLIES;
    syringes.items[0]->Clicked();
    EXPECT_EQ(character->CurrentWeapon(), Slot(7));
    EXPECT_EQ(game::GameState::of(world().services()).ItemType, ITEM_TYPE::ALLIES);

    // Picking a unit keeps the weapon the page armed.
    allies.items[0]->Clicked();
    EXPECT_EQ(character->CurrentWeapon(), Slot(7));
}

TEST_F(SandboxPickerWeaponTest, EntriesOfOtherObjectsArmTheWeaponTheirNameSays) {
    SandboxUIParent& others = Page(ITEM_TYPE::OTHERS, {{0, false}, {1, false}, {2, false}}, true);
    EXPECT_EQ(character->CurrentWeapon(), Slot(0)) << "the page itself arms nothing";
    // The names are replaced after the showing, so it is the press that reads them. The first has
    // a space between its two characters and arms slot 8; the third is the same without the space
    // and matches no weapon.
    others.items[0]->name = "水 枪";
    others.items[1]->name = "喷火器";
    others.items[2]->name = "水枪";

    others.items[0]->Clicked();
    EXPECT_EQ(character->CurrentWeapon(), Slot(8));
    others.items[1]->Clicked();
    EXPECT_EQ(character->CurrentWeapon(), Slot(9));
    // Back to slot 0, so that the next press shows its effect: an unmatched name takes the other
    // weapon in hand, still slot 9 from the press before.
    character->Switch_Weapon(0);
    others.items[2]->Clicked();
    EXPECT_EQ(character->OtherWeapon(), Slot(9)) << "another name keeps the other weapon";
    EXPECT_EQ(character->CurrentWeapon(), Slot(9));
    EXPECT_EQ(game::GameState::of(world().services()).ItemType, ITEM_TYPE::PAPER);
}

TEST_F(SandboxPickerWeaponTest, AMissingSlotIsLoggedAndArmsNothing) {
    // Leaves slots 0 to 7. The placement gun in slot 0 is still there for the page, while the name
    // used below asks for slot 9, so the press logs the gap and the hand stays at slot 0.
    character->weapons.resize(8);
    SandboxUIParent& others = Page(ITEM_TYPE::OTHERS, {{0, false}}, true);
    others.items[0]->name = "喷火器";
    others.items[0]->Clicked();
    EXPECT_TRUE(log.contains("sandbox picker: the character's `weapons` has no weapon in slot 9"));
    EXPECT_EQ(character->CurrentWeapon(), Slot(0));
}

}  // namespace
