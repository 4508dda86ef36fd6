/*
 * Sets up a canvas and gives UI tests short helpers to build panels, feed pointer events and
 * collect what was reported. Down, Move and Up each feed one event and run a frame, so the effects
 * can be checked straight after. Recorders share one list, which keeps the order of events across
 * objects.
 */
#include "tests/engine/ui/UiTest.h"

#include <utility>

namespace testing_support {

using engine::PointerInput;
using engine::RectTransform;
using engine::Vec2;

// The canvas is added to canvasRect's object, so canvasRect must be declared first in the class:
// members are initialised in that order.
UiTest::UiTest()
    : canvasRect(RectTransform::create(world(), "Canvas")),
      canvas(canvasRect.gameObject().addComponent<engine::Canvas>()) {}

RectTransform& UiTest::Panel(const std::string& name, Vec2 lowerLeft, Vec2 size,
                             RectTransform* parent) {
    RectTransform& rect = RectTransform::create(world(), name, parent ? parent : &canvasRect);
    // With anchors and pivot at the lower left, the position is the distance between the parent's
    // lower left corner and the panel's.
    rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.setPivot({0.0f, 0.0f});
    rect.setAnchoredPosition(lowerLeft);
    rect.setSizeDelta(size);
    return rect;
}

engine::Image& UiTest::ImagePanel(const std::string& name, Vec2 lowerLeft, Vec2 size,
                                  RectTransform* parent) {
    return Panel(name, lowerLeft, size, parent).gameObject().addComponent<engine::Image>();
}

PointerRecorder& UiTest::Record(RectTransform& rect, std::string label, uint8_t kinds) {
    return rect.gameObject().addComponent<PointerRecorder>(events, std::move(label), kinds);
}

void UiTest::Down(Vec2 position, int32_t pointerId) {
    engine().input().feedPointer({pointerId, PointerInput::Phase::Down, position});
    Step();
}

void UiTest::Move(Vec2 position, int32_t pointerId) {
    engine().input().feedPointer({pointerId, PointerInput::Phase::Move, position});
    Step();
}

void UiTest::Up(Vec2 position, int32_t pointerId) {
    engine().input().feedPointer({pointerId, PointerInput::Phase::Up, position});
    Step();
}

std::vector<std::string> UiTest::Take() {
    // Leaves the list empty, so the next check sees only later events.
    return std::exchange(events, {});
}

}  // namespace testing_support
