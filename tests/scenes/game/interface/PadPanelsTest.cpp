#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/ui/PadControls.h"
#include "engine/ui/Slider.h"
#include "game/sandbox/SandboxSlots.h"
#include "tests/scenes/game/PlaySceneTest.h"
#include "tests/support/VirtualPad.h"

// The panels of the play scene that a game pad reaches through the focus:
// the slot panel, the layout mode and the settings' sliders, played with
// SDL's virtual pad alone once the scene is open.

namespace {

using engine::UiRect;
using engine::Vec2;
using testing_support::VirtualPad;

constexpr std::string_view kHighlight = "GameCanvas/PadFocus";
constexpr std::string_view kSettings = "GameCanvas/SettingPopup/Window";
constexpr std::string_view kSlots = "GameCanvas/SlotPanel/Window";
constexpr std::string_view kLayer = "GameCanvas/LayoutMode";
constexpr std::string_view kPicker = "GameCanvas/SandboxPopup";

std::string In(std::string_view panel, std::string_view path) {
    return std::string(panel) + "/" + std::string(path);
}

class PadPanelsTest : public testing_support::PlaySceneTest {
protected:
    void SetUp() override { OpenPlayScene(); }

    // A button pressed and let go, a frame each.
    void Tap(SDL_GameControllerButton button) {
        pad.tap(button, [this] { Step(); });
    }
    const engine::GameObject* Focused() {
        const auto* controls = Object("GameCanvas")->getComponent<engine::PadControls>();
        return controls ? controls->focused() : nullptr;
    }
    // Walks the focus with the d-pad to the control: from each control the
    // way that leads most towards it, then the next way when that one was
    // taken from there before.
    bool WalkTo(std::string_view path) {
        const struct {
            SDL_GameControllerButton button;
            Vec2 way;
        } ways[] = {{SDL_CONTROLLER_BUTTON_DPAD_UP, {0.0f, 1.0f}},
                    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {0.0f, -1.0f}},
                    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {-1.0f, 0.0f}},
                    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {1.0f, 0.0f}}};
        const engine::GameObject* target = Object(path);
        std::map<const engine::GameObject*, std::set<int>> taken;
        for (int i = 0; i < 40 && target && Focused() != target; ++i) {
            const engine::GameObject* from = Focused();
            if (!from) {
                return false;
            }
            const Vec2 towards = ScreenRect(path).center() -
                                 from->getComponent<engine::RectTransform>()->worldRect().center();
            int best = -1;
            for (int each = 0; each < 4; ++each) {
                if (!taken[from].contains(each) &&
                    (best < 0 ||
                     glm::dot(ways[each].way, towards) > glm::dot(ways[best].way, towards))) {
                    best = each;
                }
            }
            if (best < 0) {
                return false;
            }
            taken[from].insert(best);
            Tap(ways[best].button);
        }
        return target && Focused() == target;
    }
    // Walks to the control and presses A on it.
    void Press(std::string_view path) {
        ASSERT_TRUE(WalkTo(path)) << path;
        Tap(SDL_CONTROLLER_BUTTON_A);
    }
    void OpenSettings() {
        Tap(SDL_CONTROLLER_BUTTON_START);
        ASSERT_TRUE(Shows(kSettings));
        // The sliders read their stored values as they first show.
        Step();
    }
    void ExpectCovered(std::string_view path) {
        const UiRect control = ScreenRect(path);
        const UiRect highlight = ScreenRect(kHighlight);
        ASSERT_TRUE(Shows(kHighlight));
        EXPECT_NEAR(highlight.min.x, control.min.x, 1.0f) << path;
        EXPECT_NEAR(highlight.min.y, control.min.y, 1.0f) << path;
        EXPECT_NEAR(highlight.size.x, control.size.x, 1.0f) << path;
        EXPECT_NEAR(highlight.size.y, control.size.y, 1.0f) << path;
    }
    game::SandboxSlots Slots() { return game::SandboxSlots::Of(world().services()); }

    VirtualPad pad{engine().input()};
};

// From the settings to the slot panel, then a save, a rename in the
// platform's text input kept with A, one dropped with B, and a delete
// answered in its question: each on the pad.
TEST_F(PadPanelsTest, TheSlotPanelSavesRenamesAndDeletesOnThePad) {
    OpenSettings();
    Press(In(kSettings, "Buttons/SettingSlots"));
    ASSERT_TRUE(Shows(kSlots));
    ASSERT_NE(Focused(), nullptr) << "the panel's first control has the focus";
    ExpectCovered(In(kSlots, Focused()->name()));

    Press(In(kSlots, "SaveNew"));
    Step(3);
    ASSERT_EQ(Slots().List().size(), 1u);

    Press(In(kSlots, "Slot (0)/Rename"));
    ASSERT_TRUE(Shows(In(kSlots, "Renamer")));
    EXPECT_TRUE(engine().input().textInputActive());
    EXPECT_TRUE(SDL_IsTextInputActive()) << "the platform's text input is open";
    engine().input().feedText("Moon");
    Step();
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(Shows(In(kSlots, "Renamer")));
    EXPECT_FALSE(engine().input().textInputActive());
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_EQ(Slots().List().front().name, "Moon");

    Press(In(kSlots, "Slot (0)/Rename"));
    engine().input().feedText("Sun");
    Step();
    Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(Shows(In(kSlots, "Renamer")));
    EXPECT_FALSE(engine().input().textInputActive());
    EXPECT_EQ(Slots().List().front().name, "Moon");

    Press(In(kSlots, "Slot (0)/Delete"));
    ASSERT_TRUE(Shows(In(kSlots, "Question")));
    EXPECT_FALSE(WalkTo(In(kSlots, "SaveNew"))) << "the question covers the panel";
    Press(In(kSlots, "Question/Box/Yes"));
    EXPECT_TRUE(Slots().List().empty());

    Press(In(kSlots, "Close_Btn"));
    EXPECT_FALSE(Shows(kSlots));
}

// The settings' sliders step with left and right while they have the focus;
// up and down leave them, and A changes nothing.
TEST_F(PadPanelsTest, LeftAndRightStepAFocusedSlider) {
    const struct {
        std::string_view slider;
        float step;
    } sliders[] = {{"View", 1.0f}, {"Sound", 10.0f}};
    OpenSettings();
    for (const auto& each : sliders) {
        const std::string path = In(kSettings, each.slider);
        const auto* slider = Object(path)->getComponent<engine::Slider>();
        ASSERT_TRUE(WalkTo(path)) << each.slider;
        ExpectCovered(path);
        const float start = slider->value();
        Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        const float lower = std::max(start - each.step, slider->minValue());
        EXPECT_FLOAT_EQ(slider->value(), lower) << each.slider;
        Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        EXPECT_FLOAT_EQ(slider->value(), lower + each.step) << each.slider;
        Tap(SDL_CONTROLLER_BUTTON_A);
        EXPECT_FLOAT_EQ(slider->value(), lower + each.step) << each.slider;
        EXPECT_EQ(Focused(), Object(path));
        Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        EXPECT_NE(Focused(), Object(path)) << each.slider;
        EXPECT_FLOAT_EQ(slider->value(), lower + each.step) << each.slider;
    }
}

// In the layout mode the d-pad chooses a control; the left stick moves it,
// A takes it up for the d-pad to move and puts it down, the shoulders size
// it, and the layer's buttons reset and leave. The pad's own bindings reach
// nothing under the layer.
TEST_F(PadPanelsTest, TheLayoutModeChoosesMovesAndSizesAControlOnThePad) {
    const std::string gun = Control("PlacementGun");
    const UiRect start = ScreenRect(gun);
    OpenSettings();
    Press(In(kSettings, "Buttons/SettingLayout"));
    ASSERT_TRUE(Shows(kLayer));
    // Its pick is the gun's place for the focus.
    ASSERT_TRUE(WalkTo(In(kLayer, "Pick (4)")));
    ExpectCovered(gun);

    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, -32767);
    Step(10);
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Step();
    const UiRect pushed = ScreenRect(gun);
    EXPECT_LT(pushed.center().x, start.center().x - 50.0f) << "the stick moves it";
    EXPECT_NEAR(pushed.center().y, start.center().y, 1.0f);

    Tap(SDL_CONTROLLER_BUTTON_A);
    Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    const UiRect stepped = ScreenRect(gun);
    EXPECT_GT(stepped.center().y, pushed.center().y + 10.0f) << "taken up, the d-pad moves it";
    EXPECT_EQ(Focused(), Object(In(kLayer, "Pick (4)")));
    Tap(SDL_CONTROLLER_BUTTON_A);
    Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_NEAR(ScreenRect(gun).center().y, stepped.center().y, 0.5f) << "put down, it stays";
    ASSERT_TRUE(WalkTo(In(kLayer, "Pick (4)")));

    // The bound buttons press nothing here, not even the layer under their
    // controls, which would choose those instead.
    Tap(SDL_CONTROLLER_BUTTON_Y);
    Tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(Shows(kPicker));
    EXPECT_FALSE(Shows(kSettings));
    Tap(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_NEAR(ScreenRect(gun).size.x, stepped.size.x * 0.9f, 1.0f);
    Tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_NEAR(ScreenRect(gun).size.x, stepped.size.x, 1.0f);

    Press(In(kLayer, "LayoutReset"));
    EXPECT_NEAR(ScreenRect(gun).center().x, start.center().x, 1.0f);
    EXPECT_NEAR(ScreenRect(gun).center().y, start.center().y, 1.0f);
    Press(In(kLayer, "LayoutDone"));
    EXPECT_FALSE(Shows(kLayer));
    EXPECT_FALSE(Shows(kHighlight)) << "no focus on the play screen";
}

}  // namespace
