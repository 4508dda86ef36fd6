#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "tools/sprites/SpriteCanvas.h"

namespace sprites {

// One flat shape of the game's icon, in the canvas's coordinates (0..1
// across, y down). The icon is made of these alone so that it is drawn the
// same as pictures of any size and as an SVG file.
struct IconShape {
    enum class Kind { Circle, Box, Polygon, Line };
    Kind kind;
    // Circle: the centre; Box: the centre and half the size; Polygon: the
    // corners in order; Line: its two ends.
    std::vector<glm::vec2> points;
    // Circle: the radius; Box: the corners' rounding; Line: half its width.
    float radius = 0.0f;
    int rgb;
    float alpha = 1.0f;
};

// The icon of the game's desktop entry, back to front: a ringed planet and
// a ship flying away from it among the stars.
std::vector<IconShape> appIcon();

// Draws `shapes` over the canvas, in order.
void paint(SpriteCanvas& canvas, const std::vector<IconShape>& shapes);

// `shapes` as an SVG document, 256 units across.
std::string svgOf(const std::vector<IconShape>& shapes);

}  // namespace sprites
