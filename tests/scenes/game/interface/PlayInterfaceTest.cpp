/*
 * Checks the built play screen in two ways. The first tests read it as it stands: the objects,
 * handles, picker entries and language keys that the tutorial, the hub and the picker depend on.
 * The later ones feed fingers, mouse and keys into the engine's input and count what the controls'
 * listeners hear. Those counters add up over a run of presses, so an expected number includes the
 * presses made before it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/GameCanvas.h"
#include "game/menus/GuideMask.h"
#include "game/menus/GuideMgr.h"
#include "game/player/CrosshairTool.h"
#include "game/player/LookJoystick.h"
#include "game/sandbox/SandboxUIItem.h"
#include "game/sandbox/SandboxUIParent.h"
#include "game/services/LocalizationManager.h"
#include "game/services/LocalizationText.h"
#include "scenes/game/interface/PlayInterface.h"
#include "scenes/game/interface/PressButton.h"
#include "tests/scenes/game/interface/PlayInterfaceFixture.h"

namespace {

using namespace play_interface_test;

// Without the tutorial, so that the whole screen takes touches.
class PlayInterfaceTest : public PlayScreenTest {
protected:
    void SetUp() override { Build(false); }
    // Hides the two popups directly instead of through their buttons, so it works whichever of
    // them is open, or neither. The frame after it lets the next press find them gone.
    void ClosePopups() {
        ui_.settingsPopup->setActive(false);
        ui_.sandboxPopup->setActive(false);
        Step();
    }
};

TEST_F(PlayInterfaceTest, BuildsEveryControlTheTutorialAndTheHubGoBy) {
    for (const std::string& path :
         {Path(kCharacter, "Sandbox_Btn"), Path(kCharacter, "MainGun"),
          Path(kCharacter, "CharacterLook/Shoot_Btn"), Path(kCharacter, "CharacterLook/Gravy_Btn"),
          Path(kCharacter, "Enter"), Path(kCharacter, "Energy"), Path(kCharacter, "Erase/Video"),
          Path(kPicker, "Paper"), Path(kPicker, "Allies"), Path(kPicker, "Close_Btn"),
          std::string("GameCanvas/SettingPopup/Window/Buttons/SettingClose"),
          std::string("GameCanvas/SettingPopup/Window/Buttons/SettingHome"),
          std::string("GameCanvas/SettingPopup/Window/Buttons/SettingQuit"),
          std::string("GameCanvas/DeathPopup/Window/Respawn"),
          std::string("GameCanvas/DeathPopup/Window/Home"),
          std::string("GuideCanvas/Tip (1)/Tips_1")}) {
        EXPECT_NE(Object(path), nullptr) << path;
    }

    ASSERT_TRUE(ui_.hub);
    const game::GameCanvas& hub = *ui_.hub;
    // An unset handle counts as an entry too, so after the sizes each handle is tested by itself.
    EXPECT_EQ(hub.controls.size(), 3u);
    EXPECT_EQ(hub.popups.size(), 3u);
    for (const auto& each : hub.controls) {
        EXPECT_TRUE(each);
    }
    for (const auto& each : hub.popups) {
        EXPECT_TRUE(each);
    }
    EXPECT_TRUE(hub.mainIcon && hub.amount && hub.crosshair && hub.bsActive && hub.nitro &&
                hub.health_Player && hub.health_Ship && hub.gravyBtn && hub.enterBtn &&
                hub.shipMovement && hub.shipLooked && hub.turretLooked && hub.characterLooked &&
                hub.audio_Click && hub.audio_Sandbox);
    EXPECT_TRUE(hub.crosshair->line);
    EXPECT_EQ(hub.characterLooked->shoot_Btn, ui_.fireButton);
    EXPECT_EQ(hub.characterLooked->gravy_Btn, ui_.gravyButton);

    ASSERT_TRUE(ui_.guide);
    const game::GuideRects& rects = ui_.guide->guideRects;
    // Apart from the fire button, which ui_ also holds, the tutorial's rects are told by the name
    // of the object they sit on.
    EXPECT_EQ(rects.sandbox_Btn->gameObject().name(), "Sandbox_Btn");
    EXPECT_EQ(rects.paper_Btn->gameObject().name(), "Paper");
    EXPECT_EQ(rects.allies_Btn->gameObject().name(), "Allies");
    // The numbers start at zero, so this is the third entry. The name alone doesn't tell its page,
    // as the paper and the ally page both have one.
    EXPECT_EQ(rects.select_Btn->gameObject().name(), "SelectItem (2)");
    EXPECT_EQ(rects.sandbox_Close->gameObject().name(), "Close_Btn");
    EXPECT_EQ(rects.shoot_Btn, ui_.fireButton);
    EXPECT_EQ(rects.weapon_Btn->gameObject().name(), "MainGun");
    EXPECT_EQ(ui_.guide->guideTips.size(), 13u);
    EXPECT_TRUE(ui_.guide->mask && ui_.guide->hand);
}

// Each entry is found by the picker through its children's names, and the
// tutorial's third entry sits in the same place on the paper and ally pages.
TEST_F(PlayInterfaceTest, EveryPickerEntryHasThePartsThePickerLooksUp) {
    // Counts the pages found, since a walk that met none would pass every check in the loop.
    size_t pages = 0;
    for (engine::GameObject* object : AllObjects()) {
        auto* page = object->getComponent<game::SandboxUIParent>();
        if (!page) {
            continue;
        }
        ++pages;
        ASSERT_FALSE(page->items.empty()) << object->name();
        for (size_t i = 0; i < page->items.size(); ++i) {
            // The path is put together from the page's name and the entry's position: entry 2 of
            // PaperPage gives GameCanvas/SandboxPopup/Window/PaperPage/SelectItem (2). The entry's
            // own index has to agree with that position as well.
            const std::string path = std::string(kPicker) + "/" + object->name() + "/SelectItem (" +
                                     std::to_string(i) + ")";
            ASSERT_NE(Object(path), nullptr);
            EXPECT_EQ(page->items[i]->index, static_cast<int32_t>(i)) << path;
            EXPECT_EQ(page->items[i]->type, page->type) << path;
            EXPECT_TRUE(page->items[i]->img) << path;
            for (const char* part : {"/Video", "/Selected", "/Icon", "/Name/Name_Text"}) {
                EXPECT_NE(Object(path + part), nullptr) << path << part;
            }
        }
    }
    EXPECT_EQ(pages, 7u);
}

TEST_F(PlayInterfaceTest, TheTutorialsEntryExistsOnThePaperAndTheAllyPageAndIsFree) {
    const engine::UiRect ally = ScreenRect(Path(kPicker, "AlliesPage/SelectItem (2)"));
    ASSERT_NE(Object(Path(kPicker, "PaperPage/SelectItem (2)")), nullptr)
        << "the tutorial chooses the third paper target";
    // GuideRects has a single select_Btn, so the two entries must fill the same rectangle for it
    // to fit on either page.
    EXPECT_EQ(ScreenRect(Path(kPicker, "PaperPage/SelectItem (2)")), ally);
    // A new player is never sent to a rewarded video in the middle of it.
    for (const char* page : {"PaperPage", "AlliesPage"}) {
        const auto* entry = Object(Path(kPicker, std::string(page) + "/SelectItem (2)"))
                                ->getComponent<game::SandboxUIItem>();
        ASSERT_NE(entry, nullptr) << page;
        EXPECT_FALSE(entry->reward) << page;
    }
}

// Every label the player reads comes from the language table in both
// languages, but for the values the game writes itself.
TEST_F(PlayInterfaceTest, EveryTextHasAKeyInChineseAndInEnglish) {
    // Values, and the saved sandboxes' names, times and counts, the names
    // of the files to import, and what the panel of them says (which it
    // takes from the table itself).
    const std::set<std::string> kWritten{"Value",   "Amount", "Name",  "Details", "Page",
                                         "Message", "Text",   "Typed", "FileName"};
    game::LocalizationManager& table = game::LocalizationManager::GetInstance(world().services());
    size_t keyed = 0;
    for (engine::GameObject* object : AllObjects()) {
        if (!object->getComponent<engine::Text>()) {
            continue;
        }
        auto* localised = object->getComponent<game::LocalizationText>();
        if (!localised) {
            // A text without a key passes only under one of the names in kWritten, so a new label
            // that the game fills in has to be added there.
            EXPECT_TRUE(kWritten.contains(object->name()))
                << object->name() << " has a text without a key";
            continue;
        }
        ++keyed;
        for (const char* language : {"zh", "en"}) {
            table.setLang(language);
            const std::string* text = table.GetValue(localised->key);
            EXPECT_TRUE(text && !text->empty())
                << object->name() << " key \"" << localised->key << "\" in " << language;
        }
    }
    EXPECT_GT(keyed, 50u);
    // The loop over the languages ends with the table in English, so the screen's own language is
    // put back here.
    table.setLang("zh");
}

// A key press, a press of the mouse on the pad, and a finger on the control
// reach the same listeners.
TEST_F(PlayInterfaceTest, KeysPressTheControlsTheirButtonsAre) {
    struct Case {
        Key key;
        std::string_view set;
        std::string_view control;
    };
    // E stands here twice, for Enter and for ShipExit: the set that ShowOnly leaves active decides
    // which of them the key presses.
    const Case clicks[] = {
        {Key::Digit1, kCharacter, "PlacementGun"},
        {Key::Digit2, kCharacter, "MainGun"},
        {Key::Digit3, kCharacter, "OtherWeapon"},
        {Key::Tab, kCharacter, "Sandbox_Btn"},
        {Key::Escape, kCharacter, "Setting"},
        {Key::E, kCharacter, "Enter"},
        {Key::E, kShip, "ShipExit"},
    };
    ui_.enterButton->gameObject().setActive(true);
    for (const Case& c : clicks) {
        ShowOnly(c.set == kShip ? ui_.shipControls : ui_.characterControls);
        const std::string path = Path(c.set, c.control);
        int clicked = 0;
        // One listener hears both ways of pressing: the finger brings the count to 1 and the key
        // to 2, where a key tied to another control would leave it at 1.
        Object(path)->getComponent<engine::Button>()->onClick.add([&] { ++clicked; });
        Click(path);
        EXPECT_EQ(clicked, 1) << path;
        // Whatever the click opened is closed again, so that the key finds
        // the same control to press, and the next case's finger reaches it.
        ClosePopups();
        TypeKey(c.key);
        EXPECT_EQ(clicked, 2) << path;
        ClosePopups();
    }

    ShowOnly(ui_.shipControls);
    ui_.hub->bsActive->setActive(true);
    const Case holds[] = {{Key::Space, kShip, "Boost/Nitro"},
                          {Key::Z, kShip, "RotateLeft"},
                          {Key::X, kShip, "RotateRight"}};
    for (const Case& c : holds) {
        const std::string path = Path(c.set, c.control);
        auto* hold = Object(path)->getComponent<scenes::PressButton>();
        int pressed = 0;
        int released = 0;
        hold->onPress.add([&] { ++pressed; });
        hold->onRelease.add([&] { ++released; });
        // The finger goes first and makes one press and one release. The key down then gives 2
        // presses against 1 release, which shows the control held, and the key up evens them at 2
        // and 2.
        Press(path);
        Release();
        PressKey(c.key);
        EXPECT_EQ(pressed, 2) << path;
        EXPECT_EQ(released, 1) << path << ": released while the key is held";
        ReleaseKey(c.key);
        EXPECT_EQ(released, 2) << path;
    }
}

TEST_F(PlayInterfaceTest, TheLeftMouseButtonOnThePadFiresAndOnAButtonDoesNot) {
    ShowOnly(ui_.characterControls);
    // fired counts each time the fire goes down, firing tells whether it is down now; a fire left
    // held shows up in the second alone.
    int fired = 0;
    bool firing = false;
    ui_.characterLooked->shootDownEvent.add([&] {
        ++fired;
        firing = true;
    });
    ui_.characterLooked->shootUpEvent.add([&] { firing = false; });
    // Feeds an event without running a frame, so that several can fall into the same one; mouse
    // feeds one and then steps.
    const auto feed = [&](int32_t pointer, engine::PointerInput::Phase phase, engine::Vec2 at) {
        engine().input().feedPointer({pointer, phase, at});
    };
    const auto mouse = [&](engine::PointerInput::Phase phase, engine::Vec2 at) {
        feed(engine::kMousePointerId, phase, at);
        Step();
    };
    // Off the pad's buttons, in the middle of the right half.
    const engine::UiRect pad = ScreenRect(Path(kCharacter, "CharacterLook"));
    // The point is given as shares of the pad's size from its min corner: a pad 1000 wide and 500
    // high with its min at 0, 0 gives 300, 300.
    const engine::Vec2 open = pad.min + pad.size * engine::Vec2(0.3f, 0.6f);
    mouse(engine::PointerInput::Phase::Down, open);
    EXPECT_TRUE(firing);
    mouse(engine::PointerInput::Phase::Up, open);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(firing);

    // MainGun belongs to the character set but is no child of the pad, and pressing it must leave
    // the count at 1.
    const engine::Vec2 onMainGun = ScreenRect(Path(kCharacter, "MainGun")).center();
    mouse(engine::PointerInput::Phase::Down, onMainGun);
    mouse(engine::PointerInput::Phase::Up, onMainGun);
    EXPECT_EQ(fired, 1);
    // The fire button itself is pressed once, as by a finger.
    const engine::Vec2 onFire = ScreenRect(Path(kCharacter, "CharacterLook/Shoot_Btn")).center();
    // The count goes from 1 to 2; a 3 would mean that the button and the pad under it both took
    // the press.
    mouse(engine::PointerInput::Phase::Down, onFire);
    mouse(engine::PointerInput::Phase::Up, onFire);
    EXPECT_EQ(fired, 2);

    // Pressed and let go before one frame: the fire goes down and up again.
    feed(engine::kMousePointerId, engine::PointerInput::Phase::Down, open);
    mouse(engine::PointerInput::Phase::Up, open);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(firing) << "a quick click left the fire held";

    // The pad follows the right button that looks: the left one pressed
    // meanwhile neither fires nor is left firing.
    feed(engine::kRightMousePointerId, engine::PointerInput::Phase::Down, open);
    mouse(engine::PointerInput::Phase::Down, open);
    mouse(engine::PointerInput::Phase::Up, open);
    EXPECT_FALSE(firing) << "the left button left the fire held";
    feed(engine::kRightMousePointerId, engine::PointerInput::Phase::Up, open);
    Step();
    EXPECT_FALSE(firing);
}

TEST_F(PlayInterfaceTest, AHeldControlLetsGoWhenItsSetIsHidden) {
    ShowOnly(ui_.shipControls);
    auto* roll = Object(Path(kShip, "RotateLeft"))->getComponent<scenes::PressButton>();
    int released = 0;
    roll->onRelease.add([&] { ++released; });
    Press(Path(kShip, "RotateLeft"));
    // Hides the ship set with the finger still down: the release has to come from the hiding.
    ShowOnly(ui_.characterControls);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(roll->held());
    // The finger lifts only now, and the control, already let go, must not report a second
    // release.
    Release();
    EXPECT_EQ(released, 1);
}

}  // namespace
