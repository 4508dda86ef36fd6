#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The event hooks of Component, for the engine's dispatchers (the physics
// world's contact events, the interface's pointer routing) and no one else:
// game code has no business calling another component's hooks.
class ComponentHooks {
public:
    static constexpr auto onTriggerEnter = &Component::onTriggerEnter;
    static constexpr auto onTriggerStay = &Component::onTriggerStay;
    static constexpr auto onTriggerExit = &Component::onTriggerExit;
    static constexpr auto onCollisionEnter = &Component::onCollisionEnter;
    static constexpr auto onCollisionStay = &Component::onCollisionStay;
    static constexpr auto onCollisionExit = &Component::onCollisionExit;

    static constexpr auto onPointerDown = &Component::onPointerDown;
    static constexpr auto onPointerDrag = &Component::onPointerDrag;
    static constexpr auto onPointerUp = &Component::onPointerUp;
    static constexpr auto onPointerLeave = &Component::onPointerLeave;
    static constexpr auto onPointerClick = &Component::onPointerClick;
};

}  // namespace engine
