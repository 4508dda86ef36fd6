#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/sprites/SpriteCanvas.h"

namespace sprites {

// One picture the game loads: its resource path ("My/Textrues/8" becomes
// My/Textrues/8.png), its size in pixels and how it is drawn.
struct SpriteDefinition {
    std::string resourcePath;
    int size;
    std::function<void(SpriteCanvas&)> draw;
};

// Every sprite of the game: badges, buttons, icons, the hand, the joystick.
std::vector<SpriteDefinition> gameSprites();

}  // namespace sprites
