#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameState.h"
#include "game/menus/GuideStep.h"
#include "tests/scenes/game/PlaySceneTest.h"

// The play scene's settings popup and the test panel, used through their
// controls on the real scene.

namespace {

constexpr std::string_view kSettings = "GameCanvas/SettingPopup/Window";

class PlayPanelsTest : public testing_support::PlaySceneTest {
protected:
    void SetUp() override {
        OpenPlayScene();
        Simulate(0.5f);
    }

    // A missing object or Text gives "<no label>" instead of a crash, so a wrong path shows up in
    // the failed comparison and differs from an empty label.
    std::string Label(std::string_view path) {
        engine::GameObject* object = Object(path);
        auto* text = object ? object->getComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no label>";
    }
    std::string Setting(std::string_view control) {
        return std::string(kSettings) + "/" + std::string(control);
    }
    // Needs the popup's toggle to exist, since neither lookup is checked for null.
    bool VibrationOn() {
        return Object(Setting("Vibration"))->getComponent<engine::Toggle>()->isOn();
    }
};

TEST_F(PlayPanelsTest, TheSettingsStartFromTheStoreAndEachChangeIsStored) {
    Click(Control("Setting"));
    ASSERT_TRUE(Shows("GameCanvas/SettingPopup"));
    EXPECT_EQ(Label(Setting("View/Value")), "0.5");
    EXPECT_EQ(Label(Setting("Sound/Value")), "100");
    EXPECT_TRUE(VibrationOn());

    Tap(Setting("View"), 0.8f);
    Tap(Setting("Sound"), 0.3f);
    Click(Setting("Vibration"));
    EXPECT_EQ(Label(Setting("View/Value")), "0.8");
    EXPECT_EQ(Label(Setting("Sound/Value")), "30");
    EXPECT_EQ(engine().store().getInt("View", -1), 8);
    EXPECT_EQ(engine().store().getInt("Sound", -1), 30);
    EXPECT_EQ(engine().store().getInt("Vibration", -1), 0);

    Click(Setting("Buttons/SettingClose"));
    EXPECT_FALSE(Shows("GameCanvas/SettingPopup"));
    Click(Control("Setting"));
    EXPECT_EQ(Label(Setting("Sound/Value")), "30");
    EXPECT_FALSE(VibrationOn());
}

// The way home that does not need a death: the same trip through the
// loader as the death popup's Home.
TEST_F(PlayPanelsTest, HomeLeavesThroughTheLoaderForTheMenu) {
    Click(Control("Setting"));
    Click(Setting("Buttons/SettingHome"));
    EXPECT_EQ(engine().store().getString("Scene", "<none>"), "Main");
    EXPECT_EQ(scenes().activeSceneName(), "Loading");
    for (int frame = 0; frame < 600 && scenes().activeSceneName() != "Main"; ++frame) {
        Step();
    }
    EXPECT_EQ(scenes().activeSceneName(), "Main");
}

// The window loop ends the run on this request after the frame, as it does
// when the window is closed.
TEST_F(PlayPanelsTest, QuitAsksToEndTheRun) {
    Click(Control("Setting"));
    EXPECT_FALSE(engine().quitRequested());
    Click(Setting("Buttons/SettingQuit"));
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_EQ(scenes().activeSceneName(), "Game");
}

// Under the popup the controls' captions change in the same frame as its
// own texts.
TEST_F(PlayPanelsTest, TheLanguageChoiceSwitchesTheWholeScreenAtOnce) {
    struct Case {
        const char* button;
        const char* language;
        const char* title;
        const char* caption;
    };
    Click(Control("Setting"));
    for (const Case& c : {Case{"English", "en", "Game Settings", "Settings"},
                          Case{"Chinese", "zh", "游戏设置", "设置"}}) {
        SCOPED_TRACE(c.button);
        Click(Setting(std::string("Language/") + c.button));
        EXPECT_EQ(Label(Setting("Title")), c.title);
        EXPECT_EQ(Label(Control("Setting/Caption")), c.caption);
        EXPECT_EQ(engine().store().getString("lang", "<none>"), c.language);
    }
}

TEST_F(PlayPanelsTest, TheTestPanelTakesTheCharacterToEachPlaceWithItsToast) {
    struct Place {
        const char* button;
        engine::Vec3 position;
        const char* toast;
    };
    const std::array<Place, 4> places{{
        {"Place0", {5.0f, 0.5f, 0.0f}, "当前位置：出生点"},
        {"Place1", {250.0f, 143.0f, 475.0f}, "当前位置：太空航母"},
        {"Place2", {-598.0f, 357.0f, 434.0f}, "当前位置：星球内部"},
        {"Place3", {-1500.0f, 432.0f, -150.0f}, "当前位置：太空星舰"},
    }};
    // From the farthest back to the spawn point, so each trip is a real one.
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        SCOPED_TRACE(place->button);
        TestPanel(place->button);
        // Half a metre allows for the little the character drops in the frames the panel takes to
        // close.
        EXPECT_LT(glm::length(PlayerPosition() - place->position), 0.5f);
        EXPECT_EQ(Label("ToastCanvas/Content/Message"), place->toast);
        // The character stands where it arrived: there is ground under it.
        Simulate(2.5f);
        EXPECT_LT(glm::length(PlayerPosition() - place->position), 1.0f);
    }
}

TEST_F(PlayPanelsTest, ClearingTheDataAndReloadingStartsTheTutorialAgain) {
    EXPECT_FALSE(Shows("GuideCanvas/GuideMask"));
    TestPanel("ClearData");
    EXPECT_FALSE(engine().store().hasKey("Guide"));
    TestPanel("Reload");
    EXPECT_EQ(scenes().activeSceneName(), "Loading");
    for (int frame = 0; frame < 600 && scenes().activeSceneName() != "Game"; ++frame) {
        Step();
    }
    ASSERT_EQ(scenes().activeSceneName(), "Game");
    Step(2);
    EXPECT_TRUE(Shows("GuideCanvas/GuideMask"));
    EXPECT_TRUE(Shows("GuideCanvas/Tip (0)"));
    EXPECT_EQ(State().tip_Index, game::GuideStep::OpenSandbox);
}

}  // namespace
