/*
 * Describes the game's icon as a list of flat shapes and renders such a list in two ways: onto a
 * sprite canvas through distance functions, or as the text of an SVG document. Both ways walk the
 * list in order, so later shapes cover earlier ones. Each kind of shape is handled once in
 * distanceTo and once in svgElement, and the two must agree for the picture and the SVG to look
 * alike.
 */
#include "tools/sprites/AppIcon.h"

#include <cstdio>

#include "tools/sprites/Shapes.h"

namespace sprites {

namespace {

using glm::vec2;
using Kind = IconShape::Kind;

constexpr float kSvgSize = 256.0f;

// Reads as many points as the kind needs without checking: one for a circle, two for a box or a
// line.
float distanceTo(const IconShape& shape, vec2 p) {
    switch (shape.kind) {
        case Kind::Circle:
            return shapes::circle(p, shape.points[0], shape.radius);
        case Kind::Box:
            return shapes::box(p, shape.points[0], shape.points[1], shape.radius);
        case Kind::Polygon:
            return shapes::polygon(p, shape.points);
        case Kind::Line:
            return shapes::segment(p, shape.points[0], shape.points[1], shape.radius);
    }
    // A kind this switch does not know covers nothing.
    return 1.0f;
}

// Takes red from the top byte, then green, then blue: 0xE07A3A gives about 0.88, 0.48 and 0.23.
glm::vec4 colourOf(const IconShape& shape) {
    return {static_cast<float>((shape.rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((shape.rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(shape.rgb & 0xFF) / 255.0f, shape.alpha};
}

// Two decimals keep a 256-unit drawing exact to far below a pixel.
std::string svgNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// A length of the canvas in SVG units.
std::string svgLength(float length) {
    return svgNumber(length * kSvgSize);
}

std::string svgElement(const IconShape& shape) {
    // Room for the hash, six digits and the end mark, so a colour must stay within 0xFFFFFF or its
    // last digits are cut off.
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06x", shape.rgb);
    const std::string paint =
        std::string("fill=\"") + colour + "\" fill-opacity=\"" + svgNumber(shape.alpha) + "\"";
    const std::vector<vec2>& at = shape.points;
    switch (shape.kind) {
        case Kind::Circle:
            return "<circle cx=\"" + svgLength(at[0].x) + "\" cy=\"" + svgLength(at[0].y) +
                   "\" r=\"" + svgLength(shape.radius) + "\" " + paint + "/>";
        // SVG wants a corner and the full size where the shape holds a centre and half the size.
        // The sky's centre 0.5 and half size 0.44 give x 15.36 and width 225.28.
        case Kind::Box:
            return "<rect x=\"" + svgLength(at[0].x - at[1].x) + "\" y=\"" +
                   svgLength(at[0].y - at[1].y) + "\" width=\"" + svgLength(2.0f * at[1].x) +
                   "\" height=\"" + svgLength(2.0f * at[1].y) + "\" rx=\"" +
                   svgLength(shape.radius) + "\" " + paint + "/>";
        case Kind::Polygon: {
            std::string corners;
            for (const vec2 corner : at) {
                corners +=
                    (corners.empty() ? "" : " ") + svgLength(corner.x) + "," + svgLength(corner.y);
            }
            return "<polygon points=\"" + corners + "\" " + paint + "/>";
        }
        // A line is stroked, not filled, so it cannot use `paint`. The radius is half the width:
        // 0.024 becomes a stroke of 12.29. Round caps match the rounded ends of the canvas's
        // segment.
        case Kind::Line:
            return "<line x1=\"" + svgLength(at[0].x) + "\" y1=\"" + svgLength(at[0].y) +
                   "\" x2=\"" + svgLength(at[1].x) + "\" y2=\"" + svgLength(at[1].y) +
                   "\" stroke=\"" + colour + "\" stroke-opacity=\"" + svgNumber(shape.alpha) +
                   "\" stroke-width=\"" + svgLength(2.0f * shape.radius) +
                   "\" stroke-linecap=\"round\"/>";
    }
    return {};
}

}  // namespace

std::vector<IconShape> appIcon() {
    const auto star = [](vec2 at, float radius) {
        return IconShape{Kind::Circle, {at}, radius, 0xFFFFFF, 0.9f};
    };
    // The order is the stacking order: the sky has to come first, and the flame comes before the
    // ship so that the hull covers its root. Shapes that give no alpha are opaque.
    return {
        // the sky, a rounded square
        {Kind::Box, {{0.5f, 0.5f}, {0.44f, 0.44f}}, 0.1f, 0x16204A},
        star({0.22f, 0.22f}, 0.018f),
        star({0.44f, 0.15f}, 0.012f),
        star({0.17f, 0.42f}, 0.012f),
        star({0.84f, 0.60f}, 0.018f),
        star({0.70f, 0.80f}, 0.012f),
        // the planet and its ring, seen edge on
        {Kind::Circle, {{0.35f, 0.65f}}, 0.2f, 0xE07A3A},
        {Kind::Circle, {{0.29f, 0.59f}}, 0.06f, 0xF2A46A},
        {Kind::Line, {{0.09f, 0.77f}, {0.61f, 0.55f}}, 0.024f, 0xF6D39A},
        // the ship's flame, then the ship heading up and to the right
        {Kind::Line, {{0.625f, 0.375f}, {0.56f, 0.44f}}, 0.035f, 0x5CC8FF, 0.85f},
        {Kind::Line, {{0.625f, 0.375f}, {0.59f, 0.41f}}, 0.018f, 0xFFF3C4},
        {Kind::Polygon,
         {{0.80f, 0.20f}, {0.66f, 0.51f}, {0.625f, 0.375f}, {0.49f, 0.34f}},
         0.0f,
         0xDDF3FF},
    };
}

void paint(SpriteCanvas& canvas, const std::vector<IconShape>& shapes) {
    for (const IconShape& shape : shapes) {
        canvas.fill(colourOf(shape), [&shape](vec2 p) { return distanceTo(shape, p); });
    }
}

std::string svgOf(const std::vector<IconShape>& shapes) {
    // The same size goes into the width, the height and the view box, so one SVG unit is one pixel
    // at the natural size.
    const std::string size = svgLength(1.0f);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" +
                      size + "\" viewBox=\"0 0 " + size + " " + size + "\">\n";
    for (const IconShape& shape : shapes) {
        svg += "  " + svgElement(shape) + "\n";
    }
    return svg + "</svg>\n";
}

}  // namespace sprites
