#pragma once

#include "looks/Look.h"
#include "tools/sprites/SpriteCanvas.h"

namespace sprites {

// Draws `look` seen from above, the way its model shows from above: a dark
// rim around its first block, then every block, lower ones first.
void drawLook(SpriteCanvas& canvas, const looks::Look& look);

}  // namespace sprites
