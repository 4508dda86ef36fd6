#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class UiSystem;

// Turns raw pointer changes into the interface's pointer events. A pointer
// that goes down picks its target, the topmost graphic under it that takes
// touches, and keeps it until it goes up: drag and up go there even when the
// pointer has moved off, leave is sent when it moves off, and click when it
// goes up over the same target. Each pointer (the mouse, every finger) has
// its own target. A pointer that is not down (the mouse hovering) sends
// nothing.
class PointerRouter {
public:
    explicit PointerRouter(UiSystem& ui);

    void route(const PointerInput& input);
    // Pointers currently down.
    size_t pressCount() const { return presses_.size(); }

private:
    // What one pointer that is down is bound to: for each kind of event the
    // object that handles it, found from the hit object upwards.
    struct Press {
        int32_t pointerId = 0;
        Vec2 pressPosition{0.0f};
        Vec2 lastPosition{0.0f};
        Handle<GameObject> down;
        Handle<GameObject> drag;
        Handle<GameObject> up;
        Handle<GameObject> leave;
        Handle<GameObject> click;
        bool over = false;
    };

    void press(int32_t pointerId, Vec2 position);
    void move(Press& press, Vec2 position);
    void release(size_t index, Vec2 position);
    Press* find(int32_t pointerId);
    // The object under `position` that handles `kind`, or none.
    GameObject* handlerAt(Vec2 position, PointerEventKind kind);

    static GameObject* handlerFrom(GameObject* hit, PointerEventKind kind);
    static bool handles(const GameObject& object, PointerEventKind kind);
    static void send(GameObject* target, PointerEventKind kind, const PointerEvent& event);

    UiSystem& ui_;
    std::vector<Press> presses_;
};

}  // namespace engine
