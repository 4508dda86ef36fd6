/*
 * Checks the settings controls between their widgets and the store: the values they start with,
 * what they store when moved, and whether the menu music follows. Slider() and Switch() build a
 * control with its type set, and Step() lets it load its value. After that a test sets the widget
 * silently and calls the matching Update method itself.
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundPlayer.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/DataMgr.h"
#include "game/menus/ControlTool.h"
#include "game/services/SoundBank.h"
#include "tests/support/EngineTest.h"

namespace {

using game::CONTROL_TYPE;

// The three settings controls as the set-up makes them: a slider with its
// value label below it, and a switch.
class ControlToolTest : public testing_support::EngineTest {
protected:
    ControlToolTest() { world().createObject("DataMgr").addComponent<game::DataMgr>(); }

    // The range and the label child are in place before the ControlTool is added, and the type is
    // set before the first Step(), when the control loads its value.
    game::ControlTool& Slider(CONTROL_TYPE type, float max, bool wholeNumbers) {
        engine::GameObject& object = world().createObject("Slider");
        auto& slider = object.addComponent<engine::Slider>();
        slider.setMaxValue(max);
        slider.setWholeNumbers(wholeNumbers);
        world().createObject("Value", &object.transform()).addComponent<engine::Text>();
        auto& tool = object.addComponent<game::ControlTool>();
        tool.type = type;
        return tool;
    }

    game::ControlTool& Switch() {
        engine::GameObject& object = world().createObject("Switch");
        object.addComponent<engine::Toggle>();
        auto& tool = object.addComponent<game::ControlTool>();
        tool.type = CONTROL_TYPE::VIBRATION;
        return tool;
    }

    static std::string Label(const game::ControlTool& tool) { return tool.textCom->text(); }
    // The -1 tells an absent key from a stored 0, which is a valid setting.
    int Stored(std::string_view key) { return engine().store().getInt(key, -1); }
};

TEST_F(ControlToolTest, AnEmptyStoreStartsTheControlsAtTheirDefaults) {
    game::ControlTool& view = Slider(CONTROL_TYPE::VIEW, 10.0f, false);
    game::ControlTool& sound = Slider(CONTROL_TYPE::SOUND, 100.0f, true);
    game::ControlTool& vibration = Switch();
    Step();
    EXPECT_FLOAT_EQ(view.sliderCom->value(), 5.0f);
    // The view label shows a tenth of the slider's value, so 5 reads "0.5"; the sound label shows
    // the value as it is.
    EXPECT_EQ(Label(view), "0.5");
    EXPECT_FLOAT_EQ(sound.sliderCom->value(), 100.0f);
    EXPECT_EQ(Label(sound), "100");
    EXPECT_TRUE(vibration.toggleCom->isOn());
    // Reading the store wrote nothing.
    EXPECT_FALSE(engine().store().hasKey("View"));
    EXPECT_FALSE(engine().store().hasKey("Sound"));
}

TEST_F(ControlToolTest, AMovedControlStoresItsValueCutToAWholeNumber) {
    game::ControlTool& view = Slider(CONTROL_TYPE::VIEW, 10.0f, false);
    game::ControlTool& sound = Slider(CONTROL_TYPE::SOUND, 100.0f, false);
    game::ControlTool& vibration = Switch();
    Step();
    struct Case {
        game::ControlTool& tool;
        float value;
        const char* key;
        int stored;
        const char* label;
    };
    // The store gets the value with its fraction cut off, not rounded: 7.9 becomes 7. The label
    // still works from the full value, so the same 7.9 reads "0.79".
    const Case cases[] = {
        {view, 7.9f, "View", 7, "0.79"},
        {view, 0.0f, "View", 0, "0"},
        {sound, 47.5f, "Sound", 47, "47.5"},
        {sound, 0.4f, "Sound", 0, "0.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        // Setting the value without a notification keeps the widget from calling the operation
        // itself; it runs once, through the call below.
        c.tool.sliderCom->setValueWithoutNotify(c.value);
        c.tool.type == CONTROL_TYPE::VIEW ? c.tool.Update_View() : c.tool.Update_Sound();
        EXPECT_EQ(Stored(c.key), c.stored);
        EXPECT_EQ(Label(c.tool), c.label);
    }
    // The last case stored 0.4 as 0, so the game's volume is now silent, too.
    EXPECT_EQ(game::DataMgr::Volume(world().services()), 0);

    vibration.toggleCom->setIsOnWithoutNotify(false);
    vibration.Update_Vibration();
    EXPECT_FALSE(game::DataMgr::Vibration(world().services()));
}

TEST_F(ControlToolTest, TheSoundSliderTellsTheMenuOnlyWhereThereIsOne) {
    auto& menu = world().createObject("MainMgr").addComponent<game::MainMgr>();
    auto& music = world().createObject("BGM").addComponent<engine::SoundPlayer>();
    music.setClip(game::SoundBank::Instance().menuMusic);
    menu.audio_BGM = music;
    game::ControlTool& inMenu = Slider(CONTROL_TYPE::SOUND, 100.0f, true);
    // This reference is the whole difference between the two sliders; the one for play is left
    // without it.
    inMenu.main = menu;
    game::ControlTool& inPlay = Slider(CONTROL_TYPE::SOUND, 100.0f, true);
    Step();
    ASSERT_FLOAT_EQ(music.volume(), 1.0f);

    inPlay.sliderCom->setValueWithoutNotify(30.0f);
    inPlay.Update_Sound();
    EXPECT_EQ(Stored("Sound"), 30);
    // The play slider has stored 30, yet the menu music keeps its starting volume.
    EXPECT_FLOAT_EQ(music.volume(), 1.0f);

    inMenu.sliderCom->setValueWithoutNotify(20.0f);
    inMenu.Update_Sound();
    EXPECT_EQ(Stored("Sound"), 20);
    // The stored percentage reaches the music as a fraction: 20 becomes 0.2.
    EXPECT_FLOAT_EQ(music.volume(), 0.2f);
}

}  // namespace
