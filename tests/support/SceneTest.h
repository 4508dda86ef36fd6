#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

namespace testing_support {

// Drives real scenes as a player would: controls are found by their object
// path and pressed at a point of their on-screen rectangle through the
// pointer feed, never by calling their components.
class SceneTest : public EngineTest {
protected:
    // The object at `path` ("Canvas/MainView/Play"), active or not, from the
    // first top-level object of that name; nullptr (and a failure of the
    // test) when there is none.
    engine::GameObject* Object(std::string_view path);
    // True when the object at `path` exists and is active in the hierarchy.
    bool Shows(std::string_view path);

    // Presses and releases at the centre of the control's rectangle, one
    // frame each.
    void Click(std::string_view path);
    // The same, with the press and the release fed before one frame, as a
    // quick click or a tap on a slow frame arrives.
    void QuickClick(std::string_view path, int32_t finger = 0);
    // Presses and releases at `fraction` (0 left, 1 right) of the control's
    // width, half-way up: where a slider is set by a tap.
    void Tap(std::string_view path, float fraction);

    // A finger held on a control: Press puts it down at the control's centre
    // (one frame), DragBy moves it by `pixels` over `frames` frames, Release
    // lifts it where it is (one frame). `finger` tells fingers apart, so a
    // test can walk with one while it looks with another.
    void Press(std::string_view path, int32_t finger = 0);
    void DragBy(engine::Vec2 pixels, int frames = 10, int32_t finger = 0);
    void Release(int32_t finger = 0);

    // The on-screen rectangle of the interface element at `path`, in screen
    // pixels from the lower left; empty (and a failure of the test) when the
    // object is no interface element.
    engine::UiRect ScreenRect(std::string_view path);
    // The same rectangle as a region of a picture of the screen (rows from
    // the top), checked to lie on the screen.
    Region OnScreen(std::string_view path);

private:
    engine::Vec2 PointOn(std::string_view path, float fraction);
    void Feed(int32_t finger, engine::PointerInput::Phase phase, engine::Vec2 point);

    // Where each held finger is, by finger number.
    std::map<int32_t, engine::Vec2> fingers_;
};

}  // namespace testing_support
