/*
 * Checks how finger movement on the look pad becomes input, fire and gravy events, and finally
 * turns of the view. Simulated fingers press, drag and release on the pad; the pad turns each
 * frame's movement into a vector, and the view rig turns by it in yaw and pitch. Only one finger
 * holds the pad at a time, and the hold ends when it lifts or leaves the pad. Drags therefore have
 * to stay inside the 400 × 300 area unless a test wants the hold to end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/Camera_Rotation.h"
#include "game/player/LookJoystick.h"
#include "tests/game/player/PlayerTest.h"

namespace {

using engine::RectTransform;
using engine::Vec2;
using Lines = std::vector<std::string>;

// The walking look pad over the lower-left 400 × 300 pixels of the screen,
// with the fire button (100 × 100 around (300, 80)) lying on it, and the
// view rig that the pad turns: yaw on "View", pitch on its child "Pivot".
class LookJoystickTest : public testing_support::PlayerTest {
protected:
    LookJoystickTest() {
        auto& ui = RectTransform::create(world(), "UI");
        ui.gameObject().addComponent<engine::Canvas>();
        auto& pad = Rect("Pad", &ui, {0.0f, 0.0f}, {0.0f, 0.0f}, {400.0f, 300.0f});
        pad.gameObject().addComponent<engine::Image>();
        // Covers x 250 to 350 and y 30 to 130, so a press at the pad's centre (200, 150) misses
        // it. It is a child of the pad without a handler of its own, and presses on it are handled
        // by the pad's component.
        shoot = &Rect("Shoot", &pad, {0.5f, 0.5f}, {300.0f, 80.0f}, {100.0f, 100.0f});
        shoot->gameObject().addComponent<engine::Image>();
        look = &pad.gameObject().addComponent<game::LookJoystick>();
        look->shoot_Btn = shoot;
        // All four events write into one list, so a test can compare both which events came and in
        // which order.
        for (auto [event, name] : {std::pair{&look->shootDownEvent, "shoot down"},
                                   std::pair{&look->shootUpEvent, "shoot up"},
                                   std::pair{&look->gravyDownEvent, "gravy down"},
                                   std::pair{&look->gravyUpEvent, "gravy up"}}) {
            event->add([this, label = std::string(name)] { raised.push_back(label); });
        }
        // The rotation below is given no pad directly; the hub is where this fixture registers it.
        canvas->characterLooked = *look;

        auto& view = world().createObject("View");
        pivot = &world().createObject("Pivot", &view.transform()).transform();
        rotation = &view.addComponent<game::Camera_Rotation>();
        rotation->root = *pivot;
        // Runs the starts once everything is wired, so the tests can press at once.
        Settle();
    }

    RectTransform& Rect(const std::string& name, RectTransform* parent, Vec2 pivotPoint,
                        Vec2 position, Vec2 size) {
        RectTransform& rect = RectTransform::create(world(), name, parent);
        rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.setPivot(pivotPoint);
        rect.setAnchoredPosition(position);
        rect.setSizeDelta(size);
        return rect;
    }

    Vec2 Input() const { return {look->Horizontal(), look->vertical()}; }
    float Yaw() const { return rotation->transform().eulerAngles().y; }
    // In -180..180, where the transform gives 0..360.
    float Pitch() const { return std::remainder(pivot->localEulerAngles().x, 360.0f); }

    game::LookJoystick* look = nullptr;
    RectTransform* shoot = nullptr;
    engine::Transform* pivot = nullptr;
    game::Camera_Rotation* rotation = nullptr;
    Lines raised;
};

TEST_F(LookJoystickTest, AFrameOfMovementBecomesInputOfAtMostUnitLength) {
    Press("UI/Pad");
    struct Case {
        Vec2 pixels;
        Vec2 input;
    };
    // Ten pixels in a frame make full input, and longer vectors are cut to length 1: (30, 40)
    // gives (3, 4), of length 5, and so (0.6, 0.8). The last case must stay last because it ends
    // the drag.
    const Case cases[] = {
        {{5.0f, 0.0f}, {0.5f, 0.0f}},
        {{0.0f, 10.0f}, {0.0f, 1.0f}},
        {{-40.0f, 0.0f}, {-1.0f, 0.0f}},
        {{30.0f, 40.0f}, {0.6f, 0.8f}},
        // At most a pixel passes unscaled and ends the drag.
        {{0.8f, 0.0f}, {0.8f, 0.0f}},
    };
    for (const Case& c : cases) {
        DragBy(c.pixels, 1);
        EXPECT_NEAR(Input().x, c.input.x, 1e-4f) << c.pixels.x << "," << c.pixels.y;
        EXPECT_NEAR(Input().y, c.input.y, 1e-4f) << c.pixels.x << "," << c.pixels.y;
    }
    Step();
    EXPECT_EQ(Input(), Vec2(0.0f)) << "no new movement, no input";
    Release();
    EXPECT_EQ(raised, (Lines{"shoot up", "gravy up"})) << "both up events, neither pressed";
}

TEST_F(LookJoystickTest, TheFireButtonPressesAndFollowsTheFingerAndReturnsOnRelease) {
    Press("UI/Pad/Shoot");
    EXPECT_EQ(raised, Lines{"shoot down"});
    DragBy({20.0f, 30.0f}, 2);
    EXPECT_NEAR(shoot->anchoredPosition().x, 320.0f, 1e-3f);
    EXPECT_NEAR(shoot->anchoredPosition().y, 110.0f, 1e-3f);
    Release();
    Step();
    // Compared exactly: the button has to be back at its original place, not merely near it after
    // adding up movements.
    EXPECT_EQ(shoot->anchoredPosition(), Vec2(300.0f, 80.0f));
    EXPECT_EQ(raised, (Lines{"shoot down", "shoot up", "gravy up"}));

    // A touch elsewhere on the pad never moves the button.
    raised.clear();
    Press("UI/Pad");
    DragBy({-50.0f, 0.0f}, 2);
    EXPECT_EQ(shoot->anchoredPosition(), Vec2(300.0f, 80.0f));
    Release();
    EXPECT_EQ(raised, (Lines{"shoot up", "gravy up"}));
}

TEST_F(LookJoystickTest, ASecondFingerIsIgnoredButItsDragStillMoves) {
    Press("UI/Pad", 0);
    Press("UI/Pad", 1);
    Release(1);
    EXPECT_TRUE(raised.empty()) << "the second finger's up belongs to no hold";
    Press("UI/Pad/Shoot", 2);
    EXPECT_TRUE(raised.empty()) << "the held pad takes no second press";
    // From where the first finger left off (the pad's centre) to the button.
    DragBy({5.0f, 0.0f}, 1, 2);
    // The pad keeps one last position for all fingers, so this drag counts as (105, -70), about
    // 126 pixels long. That is far beyond full input and is cut to about (0.83, -0.55).
    const Vec2 moved = Vec2(305.0f, 80.0f) - Vec2(200.0f, 150.0f);
    EXPECT_NEAR(Input().x, glm::normalize(moved).x, 1e-4f);
    EXPECT_NEAR(Input().y, glm::normalize(moved).y, 1e-4f);
    Release(2);
    Release(0);
    EXPECT_EQ(raised, (Lines{"shoot up", "gravy up"}));
}

TEST_F(LookJoystickTest, AFingerThatLeavesThePadEndsTheHold) {
    Press("UI/Pad");
    // Moves 100 pixels a frame from y = 150, so the second frame reaches 350, above the pad's top
    // at 300. The finger is still down when the up events come.
    DragBy({0.0f, 400.0f}, 4);
    EXPECT_EQ(raised, (Lines{"shoot up", "gravy up"}));
    EXPECT_EQ(Input(), Vec2(0.0f));
}

TEST_F(LookJoystickTest, EnablingThePadAgainFreesItWithoutUpEvents) {
    Press("UI/Pad/Shoot");
    look->gameObject().setActive(false);
    look->gameObject().setActive(true);
    Step();
    EXPECT_EQ(raised, Lines{"shoot down"}) << "a hold cut short raises no up events";
    // The old finger lifts after the pad was freed, so its release adds nothing to the list.
    Release();
    Press("UI/Pad/Shoot", 1);
    EXPECT_EQ(raised, (Lines{"shoot down", "shoot down"})) << "a new finger is taken";
    Release(1);
}

TEST_F(LookJoystickTest, ThePadTurnsTheViewScaledByTheViewSetting) {
    struct Case {
        int view;
        float degreesPerFrame;  // at half input, 5 pixels a frame
    };
    // Each unit of the setting is worth 0.6 degrees here: 5 gives 3 and 10 gives 6. A setting of 0
    // turns as 0.5 would, so the lowest value still moves the view.
    const Case cases[] = {{5, 3.0f}, {10, 6.0f}, {0, 0.3f}};
    Press("UI/Pad");
    for (const Case& c : cases) {
        // Changed while the finger is held, so the new value has to count from the very next
        // frame.
        engine().store().setInt("View", c.view);
        const float before = Yaw();
        DragBy({5.0f, 0.0f}, 1);
        EXPECT_NEAR(Yaw() - before, c.degreesPerFrame, 1e-3f) << "View " << c.view;
    }
    Release();
}

TEST_F(LookJoystickTest, ThePitchStaysWithin89DegreesAndUpLooksUp) {
    Press("UI/Pad");
    DragBy({0.0f, 10.0f}, 1);
    // Full input would yaw 6 degrees a frame at the rate that View 5 gives, and pitch takes half
    // of that.
    EXPECT_NEAR(Pitch(), -3.0f, 1e-3f) << "up turns at half rate, to negative pitch";
    // A turn far past the limit in one frame, each way.
    rotation->speed_Rotate = 36000.0f;
    DragBy({0.0f, 10.0f}, 1);
    EXPECT_NEAR(Pitch(), -89.0f, 0.05f);
    // Goes from one limit to the other in a single frame, so the limit applies to the resulting
    // angle and not to the size of the step.
    DragBy({0.0f, -20.0f}, 1);
    EXPECT_NEAR(Pitch(), 89.0f, 0.05f);
    Release();
}

TEST_F(LookJoystickTest, TheTutorialHoldsTheViewAndThenGivesThePitchBack) {
    Press("UI/Pad");
    DragBy({0.0f, 50.0f}, 5);
    const float pitch = Pitch();
    // The first angle is the pitch and the second the yaw. While they are set, the drag that
    // follows must change neither.
    rotation->SetGuideAngle(30.0f, 45.0f);
    DragBy({50.0f, 50.0f}, 5);
    EXPECT_NEAR(Pitch(), 30.0f, 1e-3f);
    EXPECT_NEAR(Yaw(), 45.0f, 1e-3f);
    // Lifting the finger before the guide stops leaves no movement that could turn the view in the
    // next frame. The pitch then returns to its earlier value, while the yaw stays where the guide
    // put it.
    Release();
    rotation->StopGuideAngle();
    Step();
    EXPECT_NEAR(Pitch(), pitch, 1e-3f);
    EXPECT_NEAR(Yaw(), 45.0f, 1e-3f);
}

}  // namespace
