/*
 * Plays the launch, menu, settings, map and loading scenes headless by pressing their controls,
 * and checks the labels, the visible objects, the log and the stored values. Most tests begin with
 * Launch or LaunchInTestMode, which start the game and adjust the bridge before its first frame;
 * one starts directly in the menu scene instead. A second fixture adds the F9 key for the panel
 * that stays across scenes. Settings are checked through the store, which keeps its values when
 * the engine restarts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundPlayer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/Constant.h"
#include "scenes/GameScenes.h"
#include "tests/support/SceneTest.h"

namespace {

// Names to look for, whether or not a channel shows them; a button missing from this list would go
// unnoticed by ChannelButtonsShown.
constexpr const char* kChannelButtons[] = {"REWARD", "MOREGAME", "YINSI", "KEFU",
                                           "EXIT",   "AGE",      "LANG",  "LOGOFF"};

// The age badge stands on its own; the other channel buttons share the bottom row.
std::string ChannelButtonPath(std::string_view name) {
    return name == "AGE" ? "Canvas/MainView/AGE"
                         : "Canvas/MainView/ChannelButtons/" + std::string(name);
}

// The game from a plain launch, played through its menus headless.
class MenuScenesTest : public testing_support::SceneTest {
protected:
    // Launches as the executable does; `host` adjusts the bridge before the
    // first frame (test mode, another channel).
    void Launch(const std::function<void(game::Constant&)>& host = {}) {
        scenes::registerScenes(scenes());
        scenes::startGame(scenes(), world());
        ASSERT_TRUE(game::Constant::instance.in(world().services()));
        // The bridge exists once startGame returns, but no frame has run yet, so a change made
        // here is in place before the game picks its first screen.
        if (host) {
            host(*game::Constant::instance.in(world().services()));
        }
        Step();
    }
    void LaunchInTestMode() {
        Launch([](game::Constant& bridge) { bridge.isTest = true; });
        // Launch has run one frame; the change to the menu scene is expected by the end of this
        // second one.
        Step();
        ASSERT_EQ(scenes().activeSceneName(), "Main");
    }

    // Gives the whole set of visible buttons, so that comparing it catches a button too many as
    // well as one missing.
    std::set<std::string> ChannelButtonsShown() {
        std::set<std::string> shown;
        for (const char* name : kChannelButtons) {
            if (Shows(ChannelButtonPath(name))) {
                shown.insert(name);
            }
        }
        return shown;
    }

    std::string Label(std::string_view path) {
        engine::GameObject* object = Object(path);
        auto* text = object ? object->getComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no label>";
    }
    // Dereferences both lookups unchecked, so the current scene must have a "BGM" object.
    engine::SoundPlayer& Music() { return *Object("BGM")->getComponent<engine::SoundPlayer>(); }
    // The fallback text tells a key that was never stored from one that holds an empty string.
    std::string Stored(std::string_view key) { return engine().store().getString(key, "<none>"); }
};

TEST_F(MenuScenesTest, TheDesktopDefaultsShowTheAdvisoryForThreeSecondsThenTheirMenu) {
    Launch();
    EXPECT_EQ(scenes().activeSceneName(), "Health");
    EXPECT_TRUE(Shows("HealthCanvas/Advisory"));
    EXPECT_EQ(Label("HealthCanvas/Advisory/Title"), "健康游戏忠告");
    // The two waits close in on the three seconds from both sides: after 2.9 s the advisory must
    // still be up, and after 3.05 s it must be gone.
    Simulate(2.9f);
    EXPECT_EQ(scenes().activeSceneName(), "Health");
    Simulate(0.15f);
    ASSERT_EQ(scenes().activeSceneName(), "Main");
    Step();

    EXPECT_EQ(ChannelButtonsShown(), (std::set<std::string>{"REWARD", "YINSI", "EXIT", "AGE"}));
    // The three of the row close up around the middle, whichever are hidden.
    std::vector<float> rowPositions;
    for (const char* name : {"REWARD", "YINSI", "EXIT"}) {
        rowPositions.push_back(Object(ChannelButtonPath(name))
                                   ->getComponent<engine::RectTransform>()
                                   ->anchoredPosition()
                                   .x);
    }
    // Neighbours are 320 apart, so three buttons centred on 0 lie at -320, 0 and 320, in the order
    // of the names above.
    EXPECT_EQ(rowPositions, (std::vector<float>{-320.0f, 0.0f, 320.0f}));
    EXPECT_TRUE(Shows("Canvas/MainView/AGE/img"));
    EXPECT_FALSE(Shows("Canvas/MainView/AGE/Text"));
    const auto* badge = Object("Canvas/MainView/AGE/img")->getComponent<engine::Image>();
    ASSERT_NE(badge->overrideSprite(), nullptr);
    EXPECT_EQ(badge->overrideSprite()->name, "My/Textrues/8");
    EXPECT_EQ(Stored("lang"), "zh");
    EXPECT_EQ(Label("Canvas/MainView/Title"), "太空沙盒");

    // Off Android a rewarded video succeeds at once.
    Click(ChannelButtonPath("REWARD"));
    EXPECT_TRUE(log.contains("激励回调成功"));
}

TEST_F(MenuScenesTest, TestModeSkipsTheAdvisoryAndShowsExitAndTheAgeText) {
    LaunchInTestMode();
    EXPECT_EQ(ChannelButtonsShown(), (std::set<std::string>{"EXIT", "AGE"}));
    EXPECT_FALSE(Shows("Canvas/MainView/AGE/img"));
    EXPECT_TRUE(Shows("Canvas/MainView/AGE/Text"));
    EXPECT_EQ(Label("Canvas/MainView/AGE/Text"), "18+");
    EXPECT_EQ(Stored("lang"), "zh");
}

TEST_F(MenuScenesTest, OverseasSkipsTheAdvisoryAndIsEnglishWithNoPrivacyOrAgeButton) {
    // The channel is set on the bridge before the first frame, so both the skipped advisory and
    // the language follow from it.
    Launch([](game::Constant& bridge) { bridge.sChannel = "overseas"; });
    Step();
    ASSERT_EQ(scenes().activeSceneName(), "Main");
    Step();
    EXPECT_EQ(Stored("lang"), "en");
    EXPECT_EQ(Label("Canvas/MainView/Title"), "Space Sandbox");
    EXPECT_EQ(Label("Canvas/MainView/Play/Label"), "Play");
    EXPECT_EQ(ChannelButtonsShown(), (std::set<std::string>{"REWARD", "EXIT"}));
}

TEST_F(MenuScenesTest, PlayThenTheMapFillsTheLoadingBarOverAboutTwoSeconds) {
    LaunchInTestMode();
    Click("Canvas/MainView/Play");
    EXPECT_TRUE(Shows("Canvas/MapView"));
    EXPECT_FALSE(Shows("Canvas/MainView"));
    Click("Canvas/MapView/Map1");
    ASSERT_EQ(scenes().activeSceneName(), "Loading");
    EXPECT_EQ(Stored("Scene"), "Game");

    // Frames a little longer than the loader's steps of 0.02 s, so that each
    // step takes one frame.
    constexpr float kFrame = 0.021f;
    const auto* bar = Object("Canvas/Track/Progress")->getComponent<engine::Image>();
    float seconds = 0.0f;
    float fill = 0.0f;
    // The time limit of 5 s ends the loop if the loader hangs; the scene check after it then
    // fails.
    while (scenes().activeSceneName() == "Loading" && seconds < 5.0f) {
        Step(1, kFrame);
        seconds += kFrame;
        // The step may have left the loading scene, and `bar` belongs to that scene, so it is read
        // only while the scene is still active.
        if (scenes().activeSceneName() == "Loading") {
            EXPECT_GE(bar->fillAmount(), fill);
            fill = bar->fillAmount();
        }
    }
    // `fill` holds the last value seen before the scene changed, so the bar must have been shown
    // full for at least one frame.
    EXPECT_FLOAT_EQ(fill, 1.0f);
    // With frames of 0.021 s these bounds allow 96 to 114 frames: 96 take 2.016 s and 114 take
    // 2.394 s.
    EXPECT_GT(seconds, 2.0f);
    EXPECT_LT(seconds, 2.4f);
    ASSERT_EQ(scenes().activeSceneName(), "Game");
    // A new player's play scene: the character's controls under the
    // tutorial's first step.
    Step(2);
    EXPECT_TRUE(Shows("GameCanvas/CharacterControls"));
    EXPECT_TRUE(Shows("GuideCanvas/GuideMask"));
    EXPECT_TRUE(Shows("GuideCanvas/Tip (0)"));
}

TEST_F(MenuScenesTest, TheSettingsStartFromTheStoreAndTheSoundSliderLeadsTheMusic) {
    LaunchInTestMode();
    ASSERT_TRUE(Music().isPlaying());
    EXPECT_FLOAT_EQ(Music().volume(), 1.0f);
    Click("Canvas/MainView/Setting");
    ASSERT_TRUE(Shows("Canvas/SettingView"));
    EXPECT_EQ(Label("Canvas/SettingView/View/Value"), "0.5");
    EXPECT_EQ(Label("Canvas/SettingView/Sound/Value"), "100");
    EXPECT_TRUE(Object("Canvas/SettingView/Vibration")->getComponent<engine::Toggle>()->isOn());

    // The second argument is the position along the slider: 0.5 shows as "50" and sets the music's
    // volume to 0.5.
    Tap("Canvas/SettingView/Sound", 0.5f);
    EXPECT_EQ(Label("Canvas/SettingView/Sound/Value"), "50");
    EXPECT_FLOAT_EQ(Music().volume(), 0.5f);
    Tap("Canvas/SettingView/View", 0.8f);
    Click("Canvas/SettingView/Vibration");
    EXPECT_EQ(Label("Canvas/SettingView/View/Value"), "0.8");

    // Silence stops the music; any loudness above it starts it again.
    Tap("Canvas/SettingView/Sound", 0.0f);
    EXPECT_FALSE(Music().isPlaying());
    Tap("Canvas/SettingView/Sound", 0.3f);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_FLOAT_EQ(Music().volume(), 0.3f);

    // The new engine has to take the values from the store: sound 0.3, view 0.8 and vibration off
    // after its single click.
    RestartEngine();
    LaunchInTestMode();
    EXPECT_FLOAT_EQ(Music().volume(), 0.3f);
    Click("Canvas/MainView/Setting");
    EXPECT_EQ(Label("Canvas/SettingView/View/Value"), "0.8");
    EXPECT_EQ(Label("Canvas/SettingView/Sound/Value"), "30");
    EXPECT_FALSE(Object("Canvas/SettingView/Vibration")->getComponent<engine::Toggle>()->isOn());
}

TEST_F(MenuScenesTest, AStartInAnotherSceneHasTheObjectsHealthKeepsForTheRun) {
    scenes::registerScenes(scenes());
    // The third argument names the scene to start in, so the first scene is never opened and its
    // lasting objects must come from elsewhere.
    scenes::startGame(scenes(), world(), scenes().buildIndexOf("Main"));
    Step(2);
    EXPECT_EQ(scenes().activeSceneName(), "Main");
    for (const char* kept : {"DataMgr", "AudioMgr", "Constant", "RewardNode"}) {
        EXPECT_NE(world().find(kept), nullptr) << kept;
    }
    // The launch redirect is for plain launches only.
    Simulate(4.0f);
    EXPECT_EQ(scenes().activeSceneName(), "Main");
    EXPECT_TRUE(Shows(ChannelButtonPath("EXIT")));
}

}  // namespace

namespace {

class CheatPanelTest : public MenuScenesTest {
protected:
    // The key is held for one frame and released for another, so that a following call counts as a
    // new press.
    void PressF9() {
        engine().input().pressKey(engine::Key::F9);
        Step();
        engine().input().releaseKey(engine::Key::F9);
        Step();
    }
};

TEST_F(CheatPanelTest, F9ShowsAndHidesThePanelThatTheFirstSceneMadeForTheRun) {
    LaunchInTestMode();
    EXPECT_FALSE(Shows("CheatCanvas/Panel"));
    PressF9();
    EXPECT_TRUE(Shows("CheatCanvas/Panel"));
    PressF9();
    EXPECT_FALSE(Shows("CheatCanvas/Panel"));
    // Counted among the roots because a second canvas of the same name could hide behind the first
    // in a lookup by path.
    size_t panels = 0;
    for (const engine::GameObject* root : world().roots()) {
        panels += root->name() == "CheatCanvas" ? 1 : 0;
    }
    EXPECT_EQ(panels, 1u);
}

TEST_F(CheatPanelTest, ItsButtonsToastClearTheDataAndReloadThePlaySceneOrLogWithoutACharacter) {
    LaunchInTestMode();
    PressF9();
    Click("CheatCanvas/Panel/Message");
    EXPECT_TRUE(Shows("ToastCanvas/Content"));
    EXPECT_EQ(Label("ToastCanvas/Content/Message"), "信息内容提示测试");

    // The menu has no character, so these two buttons must only log; the number in each message is
    // the one in the button's name.
    Click("CheatCanvas/Panel/Place2");
    Click("CheatCanvas/Panel/Weapon3");
    EXPECT_TRUE(log.contains(
        "CheatTool: Position_Cheat(2): there is no character in this scene; nothing done"));
    EXPECT_TRUE(log.contains(
        "CheatTool: Weapon_Cheat(3): there is no character in this scene; nothing done"));

    // Written first because a key that was never stored would pass the check below without any
    // clearing.
    engine().store().setInt("Guide", 0);
    Click("CheatCanvas/Panel/ClearData");
    EXPECT_FALSE(engine().store().hasKey("Guide"));
    EXPECT_FALSE(engine().store().hasKey("lang"));
    Click("CheatCanvas/Panel/Reload");
    EXPECT_EQ(scenes().activeSceneName(), "Loading");
    // Reload takes the same route as choosing a map: the target goes into the store under "Scene"
    // and the loading scene opens.
    EXPECT_EQ(Stored("Scene"), "Game");
    // The canvas has to outlive the change of scene, with its panel still open.
    EXPECT_TRUE(Shows("CheatCanvas/Panel"));
}

}  // namespace
