#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Image;
using engine::Vec2;
using Events = std::vector<std::string>;

// Lets a touch through inside a hole, as a tutorial's mask does.
class HoleMask : public Image {
public:
    engine::UiRect hole;

    bool isRaycastLocationValid(Vec2 screenPoint) const override {
        return !hole.contains(screenPoint);
    }
};

class PointerRoutingTest : public testing_support::UiTest {
protected:
    // Two overlapping panels: "Back" over 100..500, "Front" over 300..700
    // on both axes; Front is later, so on top.
    Image& back = ImagePanel("Back", {100.0f, 100.0f}, {400.0f, 400.0f});
    Image& front = ImagePanel("Front", {300.0f, 300.0f}, {400.0f, 400.0f});
};

TEST_F(PointerRoutingTest, TheTopmostTargetGetsTheTouch) {
    Record(*back.rectTransform(), "back");
    Record(*front.rectTransform(), "front");

    Down({400.0f, 400.0f});
    Up({400.0f, 400.0f});
    EXPECT_EQ(Take(), (Events{"front down -1", "front up -1", "front click -1"}));

    Down({200.0f, 200.0f});
    Up({200.0f, 200.0f});
    EXPECT_EQ(Take(), (Events{"back down -1", "back up -1", "back click -1"}));

    // A graphic that takes no touches, or an inactive one, is passed over.
    front.setRaycastTarget(false);
    Down({400.0f, 400.0f}, 1);
    Up({400.0f, 400.0f}, 1);
    front.setRaycastTarget(true);
    front.gameObject().setActive(false);
    Down({400.0f, 400.0f}, 2);
    Up({400.0f, 400.0f}, 2);
    EXPECT_EQ(Take(), (Events{"back down 1", "back up 1", "back click 1", "back down 2",
                              "back up 2", "back click 2"}));

    // Nothing under the pointer: nothing is told.
    Down({1500.0f, 900.0f});
    Up({1500.0f, 900.0f});
    EXPECT_TRUE(Take().empty());
}

TEST_F(PointerRoutingTest, TheCanvasWithTheHigherSortOrderIsOnTop) {
    engine::RectTransform& overlayRect = engine::RectTransform::create(world(), "Overlay");
    engine::Canvas& overlay = overlayRect.gameObject().addComponent<engine::Canvas>();
    ImagePanel("Cover", {0.0f, 0.0f}, {1920.0f, 1080.0f}, &overlayRect);
    Record(overlayRect, "overlay", engine::kPointerDown);
    Record(*front.rectTransform(), "front", engine::kPointerDown);
    overlay.setSortOrder(-1);
    Down({400.0f, 400.0f}, 1);
    overlay.setSortOrder(5);
    Down({400.0f, 400.0f}, 2);
    EXPECT_EQ(Take(), (Events{"front down 1", "overlay down 2"}));
}

TEST_F(PointerRoutingTest, TheHandlerIsFoundOnTheNearestParent) {
    // The label takes touches but handles nothing; its panel handles down
    // and up, the panel's parent handles clicks.
    engine::RectTransform& label =
        Panel("Label", {10.0f, 10.0f}, {50.0f, 50.0f}, front.rectTransform());
    label.gameObject().addComponent<Image>();
    Record(*front.rectTransform(), "front", engine::kPointerDown | engine::kPointerUp);
    Record(canvasRect, "canvas", engine::kPointerClick);
    Down({320.0f, 320.0f});
    Up({320.0f, 320.0f});
    EXPECT_EQ(Take(), (Events{"front down -1", "front up -1", "canvas click -1"}));
}

TEST_F(PointerRoutingTest, ATouchFilterLetsTouchesThroughItsHole) {
    HoleMask& mask =
        Panel("Mask", {0.0f, 0.0f}, {1920.0f, 1080.0f}).gameObject().addComponent<HoleMask>();
    mask.hole = {{150.0f, 150.0f}, {100.0f, 100.0f}};
    Record(*back.rectTransform(), "back");
    Record(*mask.rectTransform(), "mask", engine::kPointerDown);

    Down({200.0f, 200.0f}, 1);
    Down({600.0f, 600.0f}, 2);
    EXPECT_EQ(Take(), (Events{"back down 1", "mask down 2"}));
}

TEST_F(PointerRoutingTest, APointerKeepsItsTargetAndIsToldWhenItLeaves) {
    Record(*front.rectTransform(), "front");
    Down({400.0f, 400.0f});
    Move({450.0f, 420.0f});
    // Off the front panel onto the back one: still the front's drag, and
    // one leave.
    Move({200.0f, 200.0f});
    Move({150.0f, 150.0f});
    Up({150.0f, 150.0f});
    EXPECT_EQ(Take(), (Events{"front down -1", "front drag -1", "front drag -1", "front leave -1",
                              "front drag -1", "front up -1"}));

    auto& recorder = *front.gameObject().getComponent<testing_support::PointerRecorder>();
    EXPECT_EQ(recorder.last.pressPosition, Vec2(400.0f, 400.0f));
    EXPECT_EQ(recorder.last.position, Vec2(150.0f, 150.0f));

    // Moving over a child of the target is still over it.
    Panel("Child", {0.0f, 0.0f}, {100.0f, 100.0f}, front.rectTransform())
        .gameObject()
        .addComponent<Image>();
    Down({600.0f, 600.0f});
    Move({310.0f, 310.0f});
    EXPECT_EQ(Take(), (Events{"front down -1", "front drag -1"}));
    Move({1000.0f, 1000.0f});
    EXPECT_EQ(Take(), (Events{"front drag -1", "front leave -1"}));
}

TEST_F(PointerRoutingTest, AClickNeedsTheReleaseOverThePressedTarget) {
    Record(*front.rectTransform(), "front", engine::kPointerClick);
    Record(*back.rectTransform(), "back", engine::kPointerClick);
    // Pressed on the front, released over the back: no click anywhere.
    Down({400.0f, 400.0f});
    Up({200.0f, 200.0f});
    // Dragged away and back again before the release: a click.
    Down({400.0f, 400.0f});
    Move({1000.0f, 1000.0f});
    Move({420.0f, 420.0f});
    Up({420.0f, 420.0f});
    EXPECT_EQ(Take(), (Events{"front click -1"}));
}

TEST_F(PointerRoutingTest, EachFingerHasItsOwnTarget) {
    Record(*front.rectTransform(), "front");
    Record(*back.rectTransform(), "back");
    // Both fingers go down, then move, in one frame.
    auto& input = engine().input();
    using Phase = engine::PointerInput::Phase;
    input.feedPointer({3, Phase::Down, {600.0f, 600.0f}});
    input.feedPointer({7, Phase::Down, {150.0f, 150.0f}});
    input.feedPointer({3, Phase::Move, {150.0f, 160.0f}});
    input.feedPointer({7, Phase::Move, {600.0f, 610.0f}});
    Step();
    EXPECT_EQ(Take(), (Events{"front down 3", "back down 7", "front drag 3", "front leave 3",
                              "back drag 7", "back leave 7"}));
    Up({150.0f, 150.0f}, 7);
    EXPECT_EQ(Take(), (Events{"back up 7", "back click 7"}));
    Up({600.0f, 600.0f}, 3);
    EXPECT_EQ(Take(), (Events{"front up 3", "front click 3"}));

    // An up or a move of a pointer that is not down, and a hovering mouse,
    // tell nobody.
    Up({400.0f, 400.0f}, 9);
    Move({400.0f, 400.0f});
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(engine().ui().pressCount(), 0u);
}

TEST_F(PointerRoutingTest, ASecondDownOfTheSamePointerEndsTheFirstPress) {
    Record(*front.rectTransform(), "front");
    Record(*back.rectTransform(), "back");
    Down({600.0f, 600.0f}, 4);
    Down({150.0f, 150.0f}, 4);
    EXPECT_EQ(Take(), (Events{"front down 4", "front up 4", "front click 4", "back down 4"}));
    EXPECT_TRUE(log.contains("Pointer 4 went down twice without going up"));
}

}  // namespace
