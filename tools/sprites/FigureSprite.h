#pragma once

#include "looks/FigureLooks.h"
#include "tools/sprites/SpriteCanvas.h"

namespace sprites {

// Draws `figure` standing at rest seen from the front, the way its model
// shows in the picker: a dark rim around the whole figure, then every block
// from the back forward.
void drawFigure(SpriteCanvas& canvas, const looks::FigureLook& figure);

}  // namespace sprites
