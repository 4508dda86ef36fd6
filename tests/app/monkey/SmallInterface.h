#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class World;
}

namespace testing_support {

// A screen canvas at the reference resolution: canvas units are screen
// pixels on the engine's default screen.
engine::RectTransform& ScreenCanvas(engine::World& world, const std::string& name,
                                    int32_t sortOrder = 0);
// A rectangle with an image that takes touches, its lower-left corner at
// `lowerLeft` of its parent's lower-left corner.
engine::RectTransform& Box(engine::World& world, const std::string& name,
                           engine::RectTransform& parent, engine::Vec2 lowerLeft,
                           engine::Vec2 size);
// The same with a button that counts its clicks in `clicks`.
engine::Button& CountingButton(engine::World& world, const std::string& name,
                               engine::RectTransform& parent, engine::Vec2 lowerLeft,
                               engine::Vec2 size, int& clicks);

}  // namespace testing_support
