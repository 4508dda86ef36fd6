/*
 * Builds the pieces of a small interface in a test's world: a canvas to hang things from, boxes
 * under a parent, and buttons, which are boxes with one component more.
 */
#include "tests/app/monkey/SmallInterface.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace testing_support {

engine::RectTransform& ScreenCanvas(engine::World& world, const std::string& name,
                                    int32_t sortOrder) {
    engine::RectTransform& rect = engine::RectTransform::create(world, name);
    rect.gameObject().addComponent<engine::Canvas>().setSortOrder(sortOrder);
    return rect;
}

engine::RectTransform& Box(engine::World& world, const std::string& name,
                           engine::RectTransform& parent, engine::Vec2 lowerLeft,
                           engine::Vec2 size) {
    engine::RectTransform& rect = engine::RectTransform::create(world, name, &parent);
    // Both anchors and the pivot are at a lower-left corner, so the position is a plain offset and
    // the size delta is the whole size, however large the parent is.
    rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.setPivot({0.0f, 0.0f});
    rect.setAnchoredPosition(lowerLeft);
    rect.setSizeDelta(size);
    rect.gameObject().addComponent<engine::Image>();
    return rect;
}

engine::Button& CountingButton(engine::World& world, const std::string& name,
                               engine::RectTransform& parent, engine::Vec2 lowerLeft,
                               engine::Vec2 size, int& clicks) {
    auto& button =
        Box(world, name, parent, lowerLeft, size).gameObject().addComponent<engine::Button>();
    // Holds `clicks` by reference, so the counter must outlive the button's last click.
    button.onClick.add([&clicks] { ++clicks; });
    return button;
}

}  // namespace testing_support
