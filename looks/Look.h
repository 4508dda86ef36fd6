#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

// One description of a rigid thing of the game, from which both its picker
// picture (seen from above) and its 3D model are made, so the two cannot
// drift apart.
namespace looks {

// Which way the picture looks at the thing.
enum class View {
    // From above: the picture's right is the thing's right and its y runs
    // down towards the thing's rear; the blocks rise upwards.
    Above,
    // From the thing's right side: the picture's right is its front and its
    // y runs down; the blocks reach from the thing's left to its right.
    Side,
};

// A flat block: an outline in the picture's coordinates (0..1 across, y
// down), raised between two heights of the model's unit box (-0.5 to 0.5)
// towards whoever looks at the picture. In the picture, the higher blocks
// cover the lower ones.
struct Slab {
    std::vector<glm::vec2> outline;
    float bottom;
    float top;
    glm::vec4 colour;
    // Lights of its own (engine glow, windows), whatever the lighting.
    bool glows = false;
};

// A point of the picture at a height of the unit box.
struct Pivot {
    glm::vec2 at;
    float height;
};

// A rigid part of the model (a node of the file), made of blocks. A part
// that code turns has the point it turns about; the others sit at the
// model's centre.
struct Part {
    std::string name;
    std::vector<Slab> slabs;
    std::optional<Pivot> pivot = std::nullopt;
};

// A thing with its picture's resource path (none for a thing no picker
// shows) and its model's.
struct Look {
    std::string sprite;
    std::string model;
    std::vector<Part> parts;
    // The picture's dark rim around the first block.
    glm::vec4 rim;
    View view = View::Above;
};

// A colour from 0xRRGGBB.
glm::vec4 rgb(int hex);
// A rectangle with its corners cut by `rounding`; `half` is half its size.
std::vector<glm::vec2> roundedBox(glm::vec2 centre, glm::vec2 half, float rounding);
// A circle as a polygon of `sides` corners.
std::vector<glm::vec2> disc(glm::vec2 centre, float radius, int sides = 12);

}  // namespace looks
