/*
 * Launches the game, changes its language and launches it again, reading the labels and the stored
 * "lang" value after each stage. RestartEngine gives a new engine on the same stored data, which
 * lets a choice from one launch be seen in the next. The desktop test presses the buttons of the
 * language row, while the phone test plants an earlier choice in the store and expects the channel
 * to override it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "scenes/GameScenes.h"
#include "tests/support/PhoneHost.h"
#include "tests/support/SceneTest.h"

// The choice of language in the menu's settings. On desktop the texts on
// the screen follow a press at once and a later launch on the same data
// folder keeps the choice; a phone's build speaks its channel's language
// at every launch and offers no choice.

namespace {

constexpr std::string_view kLanguageRow = "Canvas/SettingView/Language";

class LanguageChoiceTest : public testing_support::SceneTest {
protected:
    // A plain launch, through the advisory into the menu.
    void LaunchToTheMenu() {
        scenes::registerScenes(scenes());
        scenes::startGame(scenes(), world());
        // The limit of 300 frames turns a launch that never reaches the menu into a failed
        // assertion instead of an endless loop.
        for (int frame = 0; frame < 300 && scenes().activeSceneName() != "Main"; ++frame) {
            Step();
        }
        ASSERT_EQ(scenes().activeSceneName(), "Main");
        Step();
    }

    std::string Label(std::string_view path) {
        engine::GameObject* object = Object(path);
        auto* text = object ? object->getComponent<engine::Text>() : nullptr;
        // A missing object and one without a Text both give this marker, so a wrong path fails the
        // comparison instead of crashing.
        return text ? text->text() : "<no label>";
    }
    std::string Stored() { return engine().store().getString("lang", "<none>"); }
    static std::string InRow(std::string_view path) {
        return std::string(kLanguageRow) + "/" + std::string(path);
    }
};

TEST_F(LanguageChoiceTest, OnDesktopAPressSwitchesTheTextsAtOnceAndALaterLaunchKeepsIt) {
    struct Case {
        const char* button;
        const char* other;
        const char* language;
        const char* settingsTitle;
        const char* close;
        const char* advisoryTitle;
        const char* menuTitle;
    };
    LaunchToTheMenu();
    // A first launch speaks the channel's language.
    EXPECT_EQ(Stored(), "zh");
    // The order of the rows matters: the store starts at "zh", so pressing English first makes
    // each round a real switch.
    for (const Case& c :
         {Case{"English", "Chinese", "en", "Settings", "Close", "Healthy Gaming Advice",
               "Space Sandbox"},
          Case{"Chinese", "English", "zh", "设置", "关闭", "健康游戏忠告", "太空沙盒"}}) {
        SCOPED_TRACE(c.button);
        Click("Canvas/MainView/Setting");
        ASSERT_TRUE(Shows(kLanguageRow));
        Click(InRow(c.button));
        EXPECT_EQ(Label("Canvas/SettingView/Title"), c.settingsTitle);
        EXPECT_EQ(Label("Canvas/SettingView/Buttons/SettingClose/Label"), c.close);
        EXPECT_TRUE(Shows(InRow(std::string(c.button) + "/Selected")));
        EXPECT_FALSE(Shows(InRow(std::string(c.other) + "/Selected")));
        EXPECT_EQ(Stored(), c.language);

        RestartEngine();
        scenes::registerScenes(scenes());
        // This start stops at the advisory to read its title; LaunchToTheMenu then starts the game
        // once more on the same engine.
        scenes::startGame(scenes(), world());
        Step();
        EXPECT_EQ(Label("HealthCanvas/Advisory/Title"), c.advisoryTitle);
        LaunchToTheMenu();
        EXPECT_EQ(Label("Canvas/MainView/Title"), c.menuTitle);
        EXPECT_EQ(Stored(), c.language);
    }
}

TEST_F(LanguageChoiceTest, OnAPhoneTheChannelSetsTheLanguageAtEveryLaunchAndOffersNoChoice) {
    struct Case {
        const char* channel;
        const char* chosenEarlier;
        const char* language;
        const char* menuTitle;
    };
    for (const Case& c :
         {Case{"xiaomi", "en", "zh", "太空沙盒"}, Case{"overseas", "zh", "en", "Space Sandbox"}}) {
        SCOPED_TRACE(c.channel);
        RestartEngine();
        auto phone = std::make_unique<testing_support::PhoneHost>();
        phone->channel = c.channel;
        // The engine takes ownership and `phone` is empty afterwards, so the channel is set before
        // this, and the host before the launch.
        engine().setHost(std::move(phone));
        // The stored value is the opposite of the channel's language, so keeping it would fail the
        // checks below.
        engine().store().setString("lang", c.chosenEarlier);
        LaunchToTheMenu();
        EXPECT_EQ(Stored(), c.language);
        EXPECT_EQ(Label("Canvas/MainView/Title"), c.menuTitle);
        Click("Canvas/MainView/Setting");
        // With the settings closed the row would be hidden anyway, and the check after this would
        // prove nothing.
        ASSERT_TRUE(Shows("Canvas/SettingView"));
        EXPECT_FALSE(Shows(kLanguageRow));
    }
}

}  // namespace
