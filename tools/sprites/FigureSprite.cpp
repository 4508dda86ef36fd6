#include "tools/sprites/FigureSprite.h"

#include <algorithm>
#include <vector>

#include "tools/sprites/Shapes.h"

namespace sprites {

namespace {

// The picture's feet line and how many of its widths a metre takes, so a
// figure of 1.85 m with a helmet's antenna fits with room for the rim.
constexpr float kFeet = 0.97f;
constexpr float kScale = 0.45f;

// A block as the front view shows it: its outline's centre and half size in
// the picture, and how near the viewer its front face is.
struct Face {
    glm::vec2 centre;
    glm::vec2 half;
    float nearness;
    glm::vec4 colour;
};

std::vector<Face> facesOf(const looks::FigureLook& figure) {
    std::vector<Face> faces;
    for (const looks::Block& block : figure.blocks) {
        const int joint = looks::jointIndex(figure, block.joint);
        if (joint < 0) {
            continue;
        }
        const glm::vec3 centre =
            glm::vec3(looks::restPlacement(figure, static_cast<size_t>(joint)) *
                      glm::vec4(block.centre, 1.0f));
        // Seen from the front, the figure's right is the picture's left.
        faces.push_back({{0.5f - centre.x * kScale, kFeet - centre.y * kScale},
                         glm::vec2(block.size) * 0.5f * kScale,
                         centre.z + block.size.z * 0.5f,
                         block.colour});
    }
    std::stable_sort(faces.begin(), faces.end(),
                     [](const Face& a, const Face& b) { return a.nearness < b.nearness; });
    return faces;
}

float faceShape(glm::vec2 p, const Face& face) {
    return shapes::box(p, face.centre, face.half, std::min(face.half.x, face.half.y) * 0.4f);
}

}  // namespace

void drawFigure(SpriteCanvas& canvas, const looks::FigureLook& figure) {
    const std::vector<Face> faces = facesOf(figure);
    canvas.fill(figure.rim, [&](glm::vec2 p) {
        float d = 1.0f;
        for (const Face& face : faces) {
            d = shapes::unite(d, faceShape(p, face));
        }
        return shapes::grow(d, 0.02f);
    });
    for (const Face& face : faces) {
        canvas.fill(face.colour, [&](glm::vec2 p) { return faceShape(p, face); });
    }
}

}  // namespace sprites
