/*
 * Finds scene objects by path and plays the fingers of a player on the interface, running frames
 * so that the game takes the input in. A gesture aims at an element's rectangle, feeds pointer
 * events there and steps the engine. A finger held down is remembered with its position from Press
 * until Release, so DragBy and Release need a Press of the same finger first. Interface positions
 * have y going up, while picture regions count rows from the top.
 */
#include "tests/support/SceneTest.h"

#include <cmath>
#include <string>

#include "engine/ui/RectTransform.h"

namespace testing_support {

engine::GameObject* SceneTest::Object(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (engine::GameObject* root : world().roots()) {
        if (root->name() != rootName) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root;
        }
        // Several roots may share a name: one without the rest of the path is passed over and the
        // search goes on.
        if (engine::Transform* found = root->transform().find(path.substr(slash + 1))) {
            return &found->gameObject();
        }
    }
    ADD_FAILURE() << "no object \"" << path << "\"";
    return nullptr;
}

// A path that leads to no object fails the test as well as giving false; a hidden object only
// gives false.
bool SceneTest::Shows(std::string_view path) {
    const engine::GameObject* object = Object(path);
    return object && object->activeInHierarchy();
}

engine::UiRect SceneTest::ScreenRect(std::string_view path) {
    const engine::GameObject* object = Object(path);
    const auto* rect = object ? object->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        ADD_FAILURE() << "\"" << path << "\" is no interface element";
        return {};
    }
    return rect->worldRect();
}

Region SceneTest::OnScreen(std::string_view path) {
    const engine::UiRect rect = ScreenRect(path);
    const int screenWidth = static_cast<int>(std::lround(engine().screenSize().x));
    const int screenHeight = static_cast<int>(std::lround(engine().screenSize().y));
    // Top and bottom swap as y is flipped: on a screen 720 high, an element from y 100 to 150
    // covers rows 570 to 620.
    const Region region{static_cast<int>(std::lround(rect.min.x)),
                        screenHeight - static_cast<int>(std::lround(rect.max().y)),
                        static_cast<int>(std::lround(rect.max().x)),
                        screenHeight - static_cast<int>(std::lround(rect.min.y))};
    // The region is returned even when this fails.
    EXPECT_TRUE(region.left >= 0 && region.top >= 0 && region.right <= screenWidth &&
                region.bottom <= screenHeight && region.width() > 0 && region.height() > 0)
        << path << " at (" << region.left << ", " << region.top << ")-(" << region.right << ", "
        << region.bottom << ") lies off the screen";
    return region;
}

// The fraction runs from 0 at the left edge to 1 at the right, at half the element's height.
engine::Vec2 SceneTest::PointOn(std::string_view path, float fraction) {
    const engine::UiRect rect = ScreenRect(path);
    return {rect.min.x + rect.size.x * fraction, rect.center().y};
}

void SceneTest::Click(std::string_view path) {
    Tap(path, 0.5f);
}

// Both events are fed before the one step, so press and release fall in the same frame; Tap gives
// each a frame of its own.
void SceneTest::QuickClick(std::string_view path, int32_t finger) {
    const engine::Vec2 point = PointOn(path, 0.5f);
    Feed(finger, engine::PointerInput::Phase::Down, point);
    Feed(finger, engine::PointerInput::Phase::Up, point);
    Step();
}

void SceneTest::Tap(std::string_view path, float fraction) {
    using Phase = engine::PointerInput::Phase;
    const engine::Vec2 point = PointOn(path, fraction);
    Feed(0, Phase::Down, point);
    Step();
    Feed(0, Phase::Up, point);
    Step();
}

void SceneTest::Feed(int32_t finger, engine::PointerInput::Phase phase, engine::Vec2 point) {
    // Finger 0 is the mouse, so a one-finger test is what a desktop player does.
    const int32_t pointerId = finger == 0 ? engine::kMousePointerId : finger;
    engine().input().feedPointer({pointerId, phase, point});
}

void SceneTest::Press(std::string_view path, int32_t finger) {
    const engine::Vec2 point = PointOn(path, 0.5f);
    fingers_[finger] = point;
    Feed(finger, engine::PointerInput::Phase::Down, point);
    Step();
}

// The way is split evenly over the frames, with one move event each: 90 pixels in 9 frames are 10
// a frame. The new position is kept, so a further drag goes on from there.
void SceneTest::DragBy(engine::Vec2 pixels, int frames, int32_t finger) {
    const auto held = fingers_.find(finger);
    if (held == fingers_.end()) {
        ADD_FAILURE() << "DragBy with finger " << finger << " not pressed";
        return;
    }
    const engine::Vec2 step = pixels / static_cast<float>(frames);
    for (int frame = 0; frame < frames; ++frame) {
        held->second += step;
        Feed(finger, engine::PointerInput::Phase::Move, held->second);
        Step();
    }
}

void SceneTest::Release(int32_t finger) {
    const auto held = fingers_.find(finger);
    if (held == fingers_.end()) {
        ADD_FAILURE() << "Release with finger " << finger << " not pressed";
        return;
    }
    // Lifts the finger where the last drag left it, not where it was pressed.
    Feed(finger, engine::PointerInput::Phase::Up, held->second);
    fingers_.erase(held);
    Step();
}

}  // namespace testing_support
