#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/image/Bitmap.h"

namespace engine {

// A picture for the interface: a rectangle of a bitmap, in pixels from the
// bitmap's upper-left corner.
struct Sprite {
    std::string name;
    BitmapRef bitmap;
    Vec2 origin{0.0f};
    Vec2 size{0.0f};
};

// Sprites are shared and compared by identity; none is a null reference.
using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
