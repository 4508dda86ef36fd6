#include "tests/support/SceneTest.h"

#include <string>

#include "engine/input/PointerEvent.h"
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
        if (engine::Transform* found = root->transform().find(path.substr(slash + 1))) {
            return &found->gameObject();
        }
    }
    ADD_FAILURE() << "no object \"" << path << "\"";
    return nullptr;
}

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
    // Corners: lower-left, upper-left, upper-right, lower-right.
    const auto corners = rect->worldCorners();
    const engine::Vec2 lowerLeft(corners[0].x, corners[0].y);
    const engine::Vec2 upperRight(corners[2].x, corners[2].y);
    return {lowerLeft, upperRight - lowerLeft};
}

engine::Vec2 SceneTest::PointOn(std::string_view path, float fraction) {
    const engine::UiRect rect = ScreenRect(path);
    return {rect.min.x + rect.size.x * fraction, rect.center().y};
}

void SceneTest::Click(std::string_view path) { Tap(path, 0.5f); }

void SceneTest::Tap(std::string_view path, float fraction) {
    using Phase = engine::PointerInput::Phase;
    const engine::Vec2 point = PointOn(path, fraction);
    engine().input().feedPointer({engine::kMousePointerId, Phase::Down, point});
    Step();
    engine().input().feedPointer({engine::kMousePointerId, Phase::Up, point});
    Step();
}

}  // namespace testing_support
