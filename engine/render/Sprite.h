#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

// A picture for the interface: a rectangle of an image, in pixels from the
// image's upper-left corner.
struct Sprite {
    std::string name;
    ImageRef image;
    Vec2 origin{0.0f};
    Vec2 size{0.0f};
};

// Sprites are shared and compared by identity; none is a null reference.
using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
