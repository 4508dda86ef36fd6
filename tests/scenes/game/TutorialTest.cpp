#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"
#include "game/core/GameState.h"
#include "game/menus/GuideMask.h"
#include "game/menus/GuideStep.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/weapons/Weapon.h"
#include "tests/scenes/game/TutorialPlay.h"

namespace {

using namespace game::GuideStep;

constexpr std::string_view kSettingsPopup = "GameCanvas/SettingPopup";
constexpr std::string_view kSandboxPopup = "GameCanvas/SandboxPopup";
constexpr std::string_view kToast = "ToastCanvas/Content";
constexpr std::string_view kToastText = "ToastCanvas/Content/Message";
constexpr std::string_view kClosing = "探索更多的区域，尽情打造属于你的沙盒世界吧";

class TutorialTest : public testing_support::TutorialPlay {
protected:
    // What a press can change, to tell that a press did nothing.
    struct Seen {
        int32_t step;
        bool guiding;
        bool settings;
        bool picker;
        size_t units;
        bool operator==(const Seen&) const = default;
    };

    Seen Now() {
        return {State().tip_Index, State().guiding, Shows(kSettingsPopup), Shows(kSandboxPopup),
                Sandbox().allItems.size()};
    }

    std::string Toast() {
        const auto* text =
            Shows(kToast) ? Object(kToastText)->getComponent<engine::Text>() : nullptr;
        return text ? text->text() : "";
    }

    // A press off the step's control: on the settings button under the mask,
    // on the welcome panel beside its button when there is no mask.
    void PressBesideTheHole() {
        if (Shows(kMask)) {
            Click(Control("Setting"));
        } else {
            const engine::UiRect panel = ScreenRect(Tip(1));
            TapAt(panel.min + engine::Vec2(40.0f, 40.0f));
        }
    }
};

TEST_F(TutorialTest, ANewPlayerPlaysItThroughByTouchesAndItStaysDone) {
    OpenPlayScene(/*tutorialDone=*/false);
    Simulate(0.5f);
    const size_t reportsBefore = log.count("changeState");

    for (int step = OpenSandbox; step <= ShootMainGun; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_EQ(State().tip_Index, step);
        EXPECT_TRUE(Shows(Tip(step)));
        if (step == ReadWelcome) {
            EXPECT_FALSE(Shows(kMask));
            EXPECT_FALSE(Shows(kHand));
        } else {
            const auto hole = Hole();
            ASSERT_TRUE(hole);
            // The hand points at the hole's lower-right corner.
            const engine::Vec3 hand = Object(kHand)->transform().position();
            EXPECT_NEAR(hand.x, hole->max().x, 1.0f);
            EXPECT_NEAR(hand.y, hole->min.y, 1.0f);
            EXPECT_TRUE(Shows(kHand));
            // All of the hand is on the screen.
            const engine::UiRect handRect = ScreenRect(kHand);
            EXPECT_GE(handRect.min.x, 0.0f);
            EXPECT_GE(handRect.min.y, 0.0f);
            EXPECT_LE(handRect.max().x, engine().screenSize().x);
            EXPECT_LE(handRect.max().y, engine().screenSize().y);
        }
        const Seen before = Now();
        PressBesideTheHole();
        Simulate(0.2f);
        EXPECT_EQ(Now(), before) << "a press beside the hole did something";

        PlayStep();
        if (step == PlacePaper) {
            EXPECT_EQ(Sandbox().enemyItems.size(), 1u);
        }
        if (step == PlaceAlly) {
            EXPECT_EQ(Sandbox().allieItems.size(), 1u);
        }
    }
    // The main gun's shot ended the tutorial and began the fight.
    EXPECT_FALSE(Shows(kMask));
    EXPECT_FALSE(State().guiding);
    EXPECT_EQ(State().tip_Index, ShootMainGun);
    EXPECT_TRUE(Sandbox().fighting);
    EXPECT_EQ(engine().store().getInt("Guide", 1), 0);
    // Nothing the tutorial has the player choose waits for a rewarded video.
    EXPECT_FALSE(log.contains("openVideo"));
    // No screen was reported to the host while guiding.
    EXPECT_EQ(log.count("changeState"), reportsBefore);
    ASSERT_EQ(Sandbox().enemyItems.size(), 1u);
    const game::SandboxItem* target = Sandbox().enemyItems.front().get();
    ASSERT_NE(target, nullptr);
    // The shot went between the two: the ally is the one to fell the target.
    EXPECT_FLOAT_EQ(target->currHealth, target->health);

    int frames = 0;
    while (Toast() != kClosing && frames < 60 * 60) {
        Step();
        ++frames;
    }
    ASSERT_EQ(Toast(), kClosing) << "no closing toast within a minute";
    EXPECT_TRUE(Sandbox().enemyItems.empty());
    EXPECT_EQ(Sandbox().allieItems.size(), 1u);
    EXPECT_EQ(State().tip_Index, Done);
    Simulate(4.8f);
    EXPECT_EQ(Toast(), kClosing);
    Simulate(0.4f);
    EXPECT_EQ(Toast(), "");

    RestartEngine();
    OpenPlayScene(/*tutorialDone=*/false);
    Simulate(0.5f);
    EXPECT_FALSE(Shows(kMask));
    EXPECT_FALSE(Shows(kHand));
    for (int step = OpenSandbox; step <= ShootMainGun; ++step) {
        EXPECT_FALSE(Shows(Tip(step)));
    }
}

// The mark stays in the mask's mesh until the mesh is built anew.
void MarkMesh(const engine::UiMesh& mesh) {
    const_cast<engine::UiMesh&>(mesh).vertices.front().color = engine::Color(0.0f);
}
bool Marked(const engine::UiMesh& mesh) {
    return mesh.vertices.front().color == engine::Color(0.0f);
}

TEST_F(TutorialTest, TheHoleFollowsAControlThatMovesOrGrowsAndIsRebuiltOnlyThen) {
    OpenPlayScene(/*tutorialDone=*/false);
    Simulate(0.5f);
    ASSERT_EQ(State().tip_Index, OpenSandbox);
    auto& button = *Object(Control("Sandbox_Btn"))->getComponent<engine::RectTransform>();
    const engine::UiRect first = ScreenRect(Control("Sandbox_Btn"));
    ASSERT_TRUE(Hole());
    EXPECT_NEAR(glm::length(Hole()->min - first.min), 0.0f, 0.5f);
    EXPECT_NEAR(glm::length(Hole()->size - first.size), 0.0f, 0.5f);

    MarkMesh(Mask().mesh());
    Simulate(0.5f);
    EXPECT_TRUE(Marked(Mask().mesh())) << "rebuilt while the hole stood still";

    button.setAnchoredPosition(button.anchoredPosition() + engine::Vec2(-200.0f, -100.0f));
    Step();
    EXPECT_FALSE(Marked(Mask().mesh())) << "not rebuilt when the hole moved";
    EXPECT_NEAR(glm::length(Hole()->min - (first.min + engine::Vec2(-200.0f, -100.0f))), 0.0f,
                0.5f);
    MarkMesh(Mask().mesh());
    Simulate(0.5f);
    EXPECT_TRUE(Marked(Mask().mesh()));

    button.setSizeDelta(button.sizeDelta() * 2.0f);
    Step();
    EXPECT_FALSE(Marked(Mask().mesh()));
    EXPECT_NEAR(glm::length(Hole()->size - first.size * 2.0f), 0.0f, 0.5f);
    // The control under the hole still takes its touch where it now is.
    Click(Control("Sandbox_Btn"));
    EXPECT_EQ(State().tip_Index, ReadWelcome);
    EXPECT_TRUE(Shows(kSandboxPopup));
}

bool Meet(const engine::UiRect& a, const engine::UiRect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

std::string Show(const engine::UiRect& rect) {
    return "(" + std::to_string(rect.min.x) + ", " + std::to_string(rect.min.y) + ")-(" +
           std::to_string(rect.max().x) + ", " + std::to_string(rect.max().y) + ")";
}

// A control a player has moved, and where its centre goes, as shares of the
// screen's width and height.
struct Moved {
    const char* control;
    engine::Vec2 centre;
};

class TutorialTipTest : public TutorialTest {
protected:
    void Move(const Moved& moved) {
        auto& rect = *Object(moved.control)->getComponent<engine::RectTransform>();
        const engine::Vec2 to = moved.centre * engine().screenSize();
        const engine::Transform& parent = *rect.gameObject().transform().parent();
        const engine::Vec3 by =
            parent.inverseTransformPoint(engine::Vec3(to, 0.0f)) -
            parent.inverseTransformPoint(engine::Vec3(ScreenRect(moved.control).center(), 0.0f));
        rect.setAnchoredPosition(rect.anchoredPosition() + engine::Vec2(by));
    }

    // Plays the tutorial through by touches and checks at each step that
    // its tip lies on the screen, clear of the hole and the hand.
    void PlayCheckingTheTips(std::initializer_list<Moved> moved) {
        OpenPlayScene(/*tutorialDone=*/false);
        Simulate(0.5f);
        const engine::UiRect screen{engine::Vec2(0.0f), engine().screenSize()};
        for (int step = OpenSandbox; step <= ShootMainGun; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            ASSERT_EQ(State().tip_Index, step);
            const engine::UiRect tip = ScreenRect(Tip(step));
            EXPECT_TRUE(screen.contains(tip.min) && screen.contains(tip.max()))
                << "the tip at " << Show(tip) << " leaves the screen";
            if (step == ReadWelcome) {
                // The welcome step points at nothing. The controls move
                // here, once the first step has pointed at the sandbox button where
                // it was built.
                for (const Moved& control : moved) {
                    Move(control);
                }
            } else {
                const auto hole = Hole();
                ASSERT_TRUE(hole);
                const engine::UiRect hand = ScreenRect(kHand);
                EXPECT_FALSE(Meet(tip, *hole))
                    << "the tip at " << Show(tip) << " covers the hole at " << Show(*hole);
                EXPECT_FALSE(Meet(tip, hand))
                    << "the tip at " << Show(tip) << " covers the hand at " << Show(hand);
            }
            PlayStep();
        }
        EXPECT_FALSE(Shows(kMask));
        EXPECT_EQ(engine().store().getInt("Guide", 1), 0);
    }
};

TEST_F(TutorialTipTest, NoStepsTipCoversItsHoleOrItsHand) {
    PlayCheckingTheTips({});
}

// The sandbox button down where a tip rests below the middle, the main
// gun's up where one rests above.
TEST_F(TutorialTipTest, NoStepsTipCoversControlsAPlayerHasMoved) {
    PlayCheckingTheTips({{"GameCanvas/CharacterControls/Sandbox_Btn", {0.5f, 0.25f}},
                         {"GameCanvas/CharacterControls/MainGun", {0.5f, 0.75f}}});
}

}  // namespace
