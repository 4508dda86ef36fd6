/*
 * Checks which controls and keys an app::ControlPolicy leaves for a given focus. The fixture
 * builds a small interface in the test world and records a ScreenControl for each button by hand,
 * so no finder scan runs. Kept() passes a copy of that list through filter() and returns the
 * surviving paths, which the tests compare with exact lists. Rarity is asked one control at a
 * time, while keys are read from the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/monkey/ControlFinder.h"
#include "app/monkey/ControlPolicy.h"
#include "engine/scene/World.h"
#include "game/menus/ButtonMgr.h"
#include "game/menus/GuideMask.h"
#include "scenes/game/interface/DesktopKeys.h"
#include "tests/app/monkey/SmallInterface.h"
#include "tests/support/EngineTest.h"

namespace {

using app::MonkeyFocus;
using app::ScreenControl;
using engine::Key;
using testing_support::Box;

// The screen's controls as the finder would list them, by the names the
// game's scenes give them.
class ControlPolicyTest : public testing_support::EngineTest {
protected:
    // Sort order 90 puts CheatCanvas above the GuideCanvas that a later test adds at 10. The order
    // of the Add calls matters, because the expected path lists follow it.
    ControlPolicyTest()
        : game(testing_support::ScreenCanvas(world(), "GameCanvas")),
          cheat(testing_support::ScreenCanvas(world(), "CheatCanvas", 90)) {
        engine::RectTransform& setting = Box(world(), "SettingPopup", game, {0, 0}, {10, 10});
        engine::RectTransform& picker = Box(world(), "SandboxPopup", game, {0, 0}, {10, 10});
        engine::RectTransform& panel = Box(world(), "Panel", cheat, {0, 0}, {10, 10});
        Add("Shoot_Btn", game);
        engine::RectTransform& window = Box(world(), "Window", setting, {0, 0}, {10, 10});
        Add("Sound", window);
        Add("SettingQuit", window);
        Add("Paper", picker);
        Add("ClearData", panel);
        Add("Weapon1", panel);
        // EXIT carries a ButtonMgr whose name is BTN::EXIT, while SettingQuit above is a bare box
        // with no such component. The tests expect both to be dropped, so the two ways of marking
        // a quit button are covered.
        Add("EXIT", game).gameObject().addComponent<game::ButtonMgr>().name =
            game::ButtonMgr::BTN::EXIT;
    }

    // The control reference is good only until the next emplace_back, which may move the vector's
    // elements. The box must already hang under its parent, since root and path are read from the
    // hierarchy.
    engine::RectTransform& Add(const std::string& name, engine::RectTransform& parent) {
        engine::RectTransform& rect = Box(world(), name, parent, {0, 0}, {10, 10});
        ScreenControl& control = controls.emplace_back();
        control.object = rect.gameObject();
        control.canvas = rect.transform().root().gameObject();
        control.path = app::ControlFinder::pathOf(rect.gameObject());
        return rect;
    }

    std::vector<std::string> Kept(MonkeyFocus focus) {
        // Filtering edits the list in place, so a copy keeps controls whole for a second call in
        // the same test.
        std::vector<ScreenControl> kept = controls;
        app::ControlPolicy(focus).filter(kept, world());
        std::vector<std::string> paths;
        for (const ScreenControl& control : kept) {
            paths.push_back(control.path);
        }
        return paths;
    }

    engine::RectTransform& game;
    engine::RectTransform& cheat;
    std::vector<ScreenControl> controls;
};

TEST_F(ControlPolicyTest, EverythingButTheQuitButtons) {
    EXPECT_EQ(
        Kept(MonkeyFocus::Everything),
        (std::vector<std::string>{"GameCanvas/Shoot_Btn", "GameCanvas/SettingPopup/Window/Sound",
                                  "GameCanvas/SandboxPopup/Paper", "CheatCanvas/Panel/ClearData",
                                  "CheatCanvas/Panel/Weapon1"}));
}

TEST_F(ControlPolicyTest, TheSettingsFocusKeepsToWhatWritesTheStore) {
    const std::vector<std::string> writers{"GameCanvas/SettingPopup/Window/Sound",
                                           "GameCanvas/SandboxPopup/Paper",
                                           "CheatCanvas/Panel/ClearData"};
    EXPECT_EQ(Kept(MonkeyFocus::Settings), writers);

    // Under the tutorial's mask it follows the tutorial, but the test panel
    // above the mask still keeps to its data buttons.
    engine::RectTransform& guide = testing_support::ScreenCanvas(world(), "GuideCanvas", 10);
    // The mask is not added to controls, so the policy can learn of it only through the world.
    // Shoot_Btn then joins the three writers, while Weapon1 stays out.
    Box(world(), "Mask", guide, {0, 0}, {10, 10}).gameObject().addComponent<game::GuideMask>();
    EXPECT_EQ(
        Kept(MonkeyFocus::Settings),
        (std::vector<std::string>{"GameCanvas/Shoot_Btn", writers[0], writers[1], writers[2]}));
}

TEST_F(ControlPolicyTest, WipingTheRunIsRareUnlessTheFocusIsTheSettings) {
    const auto rare = [this](MonkeyFocus focus) {
        std::vector<std::string> paths;
        for (const ScreenControl& control : controls) {
            if (app::ControlPolicy(focus).isRare(control)) {
                paths.push_back(control.path);
            }
        }
        return paths;
    };
    EXPECT_EQ(rare(MonkeyFocus::Everything),
              (std::vector<std::string>{"CheatCanvas/Panel/ClearData"}));
    EXPECT_TRUE(rare(MonkeyFocus::Settings).empty());
}

TEST_F(ControlPolicyTest, KeysComeFromTheScreensBindingsAndTheTestPanel) {
    EXPECT_EQ(app::ControlPolicy(MonkeyFocus::Everything).keys(world()),
              (std::vector<Key>{Key::F9}));
    // Space is bound twice and F9 repeats the key already offered, yet the result is F9, Space:
    // each key once, F9 first.
    game.gameObject().addComponent<scenes::DesktopKeys>().bindings = {
        {Key::Space, {}}, {Key::F9, {}}, {Key::Space, {}}};
    EXPECT_EQ(app::ControlPolicy(MonkeyFocus::Everything).keys(world()),
              (std::vector<Key>{Key::F9, Key::Space}));
    // The bindings are still in place here, but Space is left out under this focus.
    EXPECT_EQ(app::ControlPolicy(MonkeyFocus::Settings).keys(world()),
              (std::vector<Key>{Key::F9, Key::Escape, Key::Tab}));
}

}  // namespace
