#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/audio/SoundPlayer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/Constant.h"
#include "scenes/GameScenes.h"
#include "tests/support/SceneTest.h"

namespace {

// A settings file edited by hand, or by another version of the game: values
// far outside what the controls can set, and of the wrong type.
class TamperedSettingsTest : public testing_support::SceneTest {
protected:
    void SetUp() override {
        engine::KeyValueStore& store = engine().store();
        store.setInt("Sound", std::numeric_limits<int32_t>::max());
        store.setInt("View", std::numeric_limits<int32_t>::min());
        store.setInt("Vibration", 7);
        store.setString("Guide", "yes");
        store.setString("lang", "fr");
        scenes::registerScenes(scenes());
        scenes::startGame(scenes(), world(), scenes().buildIndexOf("Main"));
        game::Constant::instance.in(world().services())->isTest = true;
        Step(2);
        ASSERT_EQ(scenes().activeSceneName(), "Main");
    }

    std::string Label(std::string_view path) {
        engine::GameObject* object = Object(path);
        auto* text = object ? object->getComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no label>";
    }
};

// The menu plays at full loudness at most, the controls show the nearest
// value they can, and the first move of a control stores a sound value.
TEST_F(TamperedSettingsTest, TheMenuShowsTheNearestValuesAndAMoveRepairsThem) {
    auto& music = *Object("BGM")->getComponent<engine::SoundPlayer>();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.volume(), 1.0f);
    EXPECT_TRUE(Shows("Canvas/MainView/Guide")) << "a flag of the wrong type reads as its default";
    // Any language but Chinese reads English.
    EXPECT_EQ(Label("Canvas/MainView/Play/Label"), "Play");

    Click("Canvas/MainView/Setting");
    EXPECT_EQ(Label("Canvas/SettingView/View/Value"), "0");
    EXPECT_EQ(Label("Canvas/SettingView/Sound/Value"), "100");
    EXPECT_FALSE(Object("Canvas/SettingView/Vibration")->getComponent<engine::Toggle>()->isOn());

    Tap("Canvas/SettingView/Sound", 0.5f);
    Tap("Canvas/SettingView/View", 0.5f);
    EXPECT_EQ(engine().store().getInt("Sound", -1), 50);
    EXPECT_EQ(engine().store().getInt("View", -1), 5);
    EXPECT_FLOAT_EQ(music.volume(), 0.5f);
}

}  // namespace
