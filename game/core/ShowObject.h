#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {

// Switches an optional part (an effect, an indicator, a muzzle flash) on or off when it is set.
inline void ShowObject(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

}  // namespace game
