#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

// One description of a rigid thing of the game, from which both its picker
// picture (seen from above) and its 3D model are made, so the two cannot
// drift apart.
namespace looks {

// A flat-topped block: an outline in the picture's coordinates (0..1
// across, y down, which is towards the thing's rear), raised between two
// heights of the model's unit box (-0.5 to 0.5). Seen from above, the
// higher blocks cover the lower ones.
struct Slab {
    std::vector<glm::vec2> outline;
    float bottom;
    float top;
    glm::vec4 colour;
    // Lights of its own (engine glow, windows), whatever the lighting.
    bool glows = false;
};

// A rigid part of the model (a node of the file), made of blocks.
struct Part {
    std::string name;
    std::vector<Slab> slabs;
};

// A thing with its picture's resource path and its model's.
struct Look {
    std::string sprite;
    std::string model;
    std::vector<Part> parts;
    // The picture's dark rim around the largest part, seen from above.
    glm::vec4 rim;
};

// A colour from 0xRRGGBB.
glm::vec4 rgb(int hex);
// A rectangle with its corners cut by `rounding`; `half` is half its size.
std::vector<glm::vec2> roundedBox(glm::vec2 centre, glm::vec2 half, float rounding);
// A circle as a polygon of `sides` corners.
std::vector<glm::vec2> disc(glm::vec2 centre, float radius, int sides = 12);

}  // namespace looks
