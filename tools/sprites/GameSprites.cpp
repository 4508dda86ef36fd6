/*
 * Lists the game's pictures, each as a resource name, a size and a function that draws it on a
 * canvas. The drawing functions stack fills from back to front, each fill taking a colour and a
 * function that gives the distance from a point to a shape; shapes are joined, cut and widened by
 * combining those distances. gameSprites gathers the hand-drawn pictures in a table, then adds
 * those of weapons, ships and figures from their descriptions. It only builds the list: drawing
 * happens when an entry's function is called.
 */
#include "tools/sprites/GameSprites.h"

#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <string>
#include <vector>

#include "looks/FigureLooks.h"
#include "looks/GearLooks.h"
#include "looks/ShipLooks.h"
#include "tools/sprites/FigureSprite.h"
#include "tools/sprites/LookSprite.h"
#include "tools/sprites/Shapes.h"

namespace sprites {

namespace {

using glm::vec2;
using glm::vec4;
using namespace shapes;

// The drawing functions don't use these sizes: they work in coordinates from 0 to 1, so an entry
// can change size without its drawing changing.
constexpr int kIcon = 256;
constexpr int kSmall = 128;

// Splits 0xRRGGBB into parts from 0 to 1: 0xD8452B gives about 0.85, 0.27 and 0.17. Alpha is
// passed apart, so the top byte of `hex` is ignored.
vec4 rgb(int hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
            static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f,
            alpha};
}

// These colours come from calls to rgb and may be set only at start-up, so the drawing functions
// must not run from another file's static initialiser.
const vec4 kWhite = rgb(0xFFFFFF);
const vec4 kInk = rgb(0x1E2430);
const vec4 kShadow = rgb(0x000000, 0.35f);
const vec2 kCentre(0.5f);

// --- buttons ---------------------------------------------------------------

// The disc every round button stands on, in `tint`.
void disc(SpriteCanvas& canvas, vec4 tint) {
    // Shadow and tint both begin at y 0.06, but the shadow ends at 0.98 and the tint at 0.94, so
    // the shadow shows as a crescent below. The tints passed in are translucent, so it also
    // darkens the disc itself.
    canvas.fill(kShadow, [](vec2 p) { return circle(p, vec2(0.5f, 0.52f), 0.46f); });
    canvas.fill(tint, [](vec2 p) { return circle(p, kCentre, 0.44f); });
    canvas.fill(rgb(0xFFFFFF, 0.85f),
                [](vec2 p) { return outline(circle(p, kCentre, 0.42f), 0.015f); });
}

const vec4 kButton = rgb(0x1B2838, 0.6f);

void roundButton(SpriteCanvas& canvas) {
    disc(canvas, kButton);
}

void fireButton(SpriteCanvas& canvas) {
    disc(canvas, rgb(0xD8452B, 0.85f));
    canvas.fill(kWhite, [](vec2 p) {
        float d = outline(circle(p, kCentre, 0.2f), 0.025f);
        // Four ticks from 0.3 to 0.14 away from the centre. They cross the ring, whose radius is
        // 0.2, and leave the middle free for the dot.
        for (const auto& [a, b] :
             std::array<std::pair<vec2, vec2>, 4>{{{{0.5f, 0.2f}, {0.5f, 0.36f}},
                                                   {{0.5f, 0.64f}, {0.5f, 0.8f}},
                                                   {{0.2f, 0.5f}, {0.36f, 0.5f}},
                                                   {{0.64f, 0.5f}, {0.8f, 0.5f}}}}) {
            d = unite(d, segment(p, a, b, 0.025f));
        }
        return unite(d, circle(p, kCentre, 0.04f));
    });
}

void jumpButton(SpriteCanvas& canvas) {
    disc(canvas, kButton);
    canvas.fill(rgb(0x5BD1FF), [](vec2 p) {
        const float lower = unite(segment(p, {0.32f, 0.66f}, {0.5f, 0.5f}, 0.04f),
                                  segment(p, {0.68f, 0.66f}, {0.5f, 0.5f}, 0.04f));
        // The same chevron as the lower one, moved up by 0.2; change both together to keep them
        // parallel.
        const float upper = unite(segment(p, {0.32f, 0.46f}, {0.5f, 0.3f}, 0.04f),
                                  segment(p, {0.68f, 0.46f}, {0.5f, 0.3f}, 0.04f));
        return unite(lower, upper);
    });
}

// An arrow through a door frame: into it to board, out of it to leave.
void doorButton(SpriteCanvas& canvas, bool entering) {
    disc(canvas, kButton);
    // The frame's left side lies at x 0.44. The small box cuts it open from y 0.42 to 0.58, which
    // leaves room for the arrow's shaft, 0.035 to either side of y 0.5.
    canvas.fill(kWhite, [](vec2 p) {
        const float frame = outline(box(p, {0.58f, 0.5f}, {0.14f, 0.2f}, 0.03f), 0.025f);
        return subtract(frame, box(p, {0.44f, 0.5f}, {0.04f, 0.08f}));
    });
    canvas.fill(rgb(0x7CFC9A), [entering](vec2 p) {
        // Entering, the tip at 0.6 lies inside the frame, which spans x 0.44 to 0.72; leaving, it
        // lies outside at 0.26. The barb's sign makes the head trail behind the tip: 0.51 when
        // entering, 0.35 when leaving.
        const float tip = entering ? 0.6f : 0.26f;
        const float back = entering ? 0.26f : 0.6f;
        const float barb = entering ? -0.09f : 0.09f;
        const float shaft = segment(p, {back, 0.5f}, {tip, 0.5f}, 0.035f);
        const float head = unite(segment(p, {tip, 0.5f}, {tip + barb, 0.41f}, 0.035f),
                                 segment(p, {tip, 0.5f}, {tip + barb, 0.59f}, 0.035f));
        return unite(shaft, head);
    });
}

void sandboxButton(SpriteCanvas& canvas) {
    disc(canvas, rgb(0x2E7D5B, 0.85f));
    // A cube seen from above a corner: three faces in three shades.
    const vec2 top(0.5f, 0.26f), left(0.28f, 0.38f), right(0.72f, 0.38f), middle(0.5f, 0.5f);
    // The three faces share these seven corners, so neighbours meet along the same edge. Moving a
    // corner reshapes each face that uses it, and `middle` belongs to all three.
    const vec2 bottom(0.5f, 0.76f), lowLeft(0.28f, 0.64f), lowRight(0.72f, 0.64f);
    canvas.fill(rgb(0xFFE08A), [=](vec2 p) { return polygon(p, {top, right, middle, left}); });
    canvas.fill(rgb(0xF2B33D), [=](vec2 p) { return polygon(p, {left, middle, bottom, lowLeft}); });
    canvas.fill(rgb(0xC9821F), [=](vec2 p) {
        return polygon(p, {middle, right, lowRight, bottom});
    });
}

void settingsButton(SpriteCanvas& canvas) {
    disc(canvas, kButton);
    canvas.fill(kWhite, [](vec2 p) {
        float gear = circle(p, kCentre, 0.2f);
        // Turns the point instead of the tooth, so one box at the top serves for all eight. The
        // tooth reaches down to y 0.34, past the disc's edge at 0.3, so no gap opens between them.
        for (int tooth = 0; tooth < 8; ++tooth) {
            const vec2 q = turn(p, kCentre, 45.0f * static_cast<float>(tooth));
            gear = unite(gear, box(q, {0.5f, 0.28f}, {0.05f, 0.06f}, 0.015f));
        }
        // The hole is cut last, from the finished gear, so nothing joined earlier can fill it.
        return subtract(gear, circle(p, kCentre, 0.08f));
    });
}

void backButton(SpriteCanvas& canvas) {
    disc(canvas, kButton);
    // Both strokes end at the same point, (0.38, 0.5), so their round ends merge into one smooth
    // corner.
    canvas.fill(kWhite, [](vec2 p) {
        return unite(segment(p, {0.58f, 0.3f}, {0.38f, 0.5f}, 0.045f),
                     segment(p, {0.38f, 0.5f}, {0.58f, 0.7f}, 0.045f));
    });
}

void closeButton(SpriteCanvas& canvas) {
    disc(canvas, rgb(0xB23A3A, 0.85f));
    canvas.fill(kWhite, [](vec2 p) {
        return unite(segment(p, {0.34f, 0.34f}, {0.66f, 0.66f}, 0.045f),
                     segment(p, {0.66f, 0.34f}, {0.34f, 0.66f}, 0.045f));
    });
}

// A bin with its lid: takes away everything placed.
void eraseButton(SpriteCanvas& canvas) {
    disc(canvas, rgb(0x8E3B46, 0.85f));
    canvas.fill(kWhite, [](vec2 p) {
        // The bin narrows from 0.32 wide at the top to 0.24 at the bottom. Its top at y 0.4 stays
        // below the lid's edge at 0.355, and that gap makes the lid read as a separate piece.
        const float bin =
            polygon(p, {{0.34f, 0.4f}, {0.66f, 0.4f}, {0.62f, 0.76f}, {0.38f, 0.76f}});
        const float slots =
            unite(box(p, {0.44f, 0.58f}, {0.015f, 0.12f}), box(p, {0.56f, 0.58f}, {0.015f, 0.12f}));
        const float lid = unite(box(p, {0.5f, 0.33f}, {0.2f, 0.025f}, 0.01f),
                                box(p, {0.5f, 0.28f}, {0.06f, 0.03f}, 0.015f));
        // The slots are cut from the bin before the lid is joined, so they can never cut into the
        // lid.
        return unite(subtract(bin, slots), lid);
    });
}

// An arch over the middle ending in an arrow head on the left: takes the
// last step back; mirrored, does it again.
void stepButton(SpriteCanvas& canvas, bool back) {
    disc(canvas, kButton);
    canvas.fill(kWhite, [back](vec2 p) {
        // Redo samples the undo picture at the mirrored x, so one set of numbers draws both and a
        // change to the arrow changes the two alike.
        const vec2 q = back ? p : vec2(1.0f - p.x, p.y);
        const vec2 centre(0.5f, 0.56f);
        // The box covers everything in reach from y 0.56 down, the height of the ring's centre, so
        // the upper half remains. Its left end comes down at x 0.33, the middle of the arrow head
        // below.
        const float arch = subtract(outline(circle(q, centre, 0.17f), 0.035f),
                                    box(q, {0.5f, 0.8f}, {0.4f, 0.24f}));
        const float head = polygon(q, {{0.2f, 0.52f}, {0.46f, 0.52f}, {0.33f, 0.7f}});
        return unite(arch, head);
    });
}

// A three-quarter circle with an arrow head: turns the ship about its nose
// towards the side the head points to.
float turnArrow(vec2 p, bool left) {
    // The numbers describe an arrow that points right; for the left one the point is mirrored
    // before any shape sees it.
    const vec2 q = left ? vec2(1.0f - p.x, p.y) : p;
    // The triangle opens the ring between its top and the upper left diagonal. The head's base
    // stands on that cut at x 0.5, from y 0.18 to 0.42, centred on the ring's line at y 0.3.
    const float arc = subtract(outline(circle(q, kCentre, 0.2f), 0.035f),
                               polygon(q, {{0.5f, 0.5f}, {0.5f, 0.0f}, {0.0f, 0.0f}}));
    const float head = polygon(q, {{0.5f, 0.18f}, {0.64f, 0.3f}, {0.5f, 0.42f}});
    return unite(arc, head);
}

void rollButton(SpriteCanvas& canvas, bool left) {
    disc(canvas, kButton);
    canvas.fill(kWhite, [left](vec2 p) { return turnArrow(p, left); });
}

// A lightning bolt: the ship's boost.
void nitroButton(SpriteCanvas& canvas) {
    disc(canvas, rgb(0xE8771C, 0.85f));
    canvas.fill(rgb(0xFFF2A8), [](vec2 p) {
        // The corners run round the outline in order. The inward ones at (0.49, 0.54) and (0.51,
        // 0.44) make the bolt's two steps, so reordering the list would break the shape.
        return polygon(p, {{0.56f, 0.18f},
                           {0.34f, 0.54f},
                           {0.49f, 0.54f},
                           {0.42f, 0.82f},
                           {0.66f, 0.44f},
                           {0.51f, 0.44f}});
    });
}

// A block with an arrow down onto the ground: puts the chosen thing down.
void placeButton(SpriteCanvas& canvas) {
    disc(canvas, rgb(0x1F8A86, 0.85f));
    canvas.fill(kWhite, [](vec2 p) {
        const float arrow = unite(segment(p, {0.5f, 0.22f}, {0.5f, 0.46f}, 0.035f),
                                  polygon(p, {{0.38f, 0.42f}, {0.62f, 0.42f}, {0.5f, 0.56f}}));
        // The pieces are stacked with hairline gaps: the arrow's tip ends at y 0.56, the block
        // spans 0.57 to 0.69 and the ground begins at 0.695. Moving one means moving its
        // neighbours.
        const float ground = box(p, {0.5f, 0.72f}, {0.2f, 0.025f}, 0.015f);
        return unite(arrow, unite(ground, box(p, {0.5f, 0.63f}, {0.07f, 0.06f}, 0.01f)));
    });
}

void homeButton(SpriteCanvas& canvas) {
    disc(canvas, kButton);
    canvas.fill(kWhite, [](vec2 p) {
        // The roof's base at y 0.48 overlaps the top of the walls at 0.46, so the two join without
        // a seam.
        const float roof = polygon(p, {{0.5f, 0.24f}, {0.76f, 0.48f}, {0.24f, 0.48f}});
        const float walls = box(p, {0.5f, 0.6f}, {0.17f, 0.14f});
        // The door reaches y 0.75, a little past the walls' foot at 0.74, so it opens downwards
        // with no sliver left under it.
        return subtract(unite(roof, walls), box(p, {0.5f, 0.67f}, {0.05f, 0.08f}));
    });
}

// A circling arrow: comes back to life.
void respawnButton(SpriteCanvas& canvas) {
    disc(canvas, rgb(0x2E7D5B, 0.85f));
    canvas.fill(kWhite, [](vec2 p) {
        // The triangle runs from the centre out beyond the ring and clears about 35 degrees of it
        // at the upper right. The arrow head is placed by that gap, so the two have to move
        // together.
        const float arc = subtract(outline(circle(p, kCentre, 0.2f), 0.035f),
                                   polygon(p, {{0.5f, 0.5f}, {0.66f, 0.0f}, {0.9f, 0.2f}}));
        return unite(arc, polygon(p, {{0.6f, 0.18f}, {0.78f, 0.26f}, {0.62f, 0.38f}}));
    });
}

void joystickBase(SpriteCanvas& canvas) {
    canvas.fill(rgb(0x0B1320, 0.35f), [](vec2 p) { return circle(p, kCentre, 0.48f); });
    canvas.fill(rgb(0xFFFFFF, 0.6f),
                [](vec2 p) { return outline(circle(p, kCentre, 0.46f), 0.012f); });
    canvas.fill(rgb(0xFFFFFF, 0.5f), [](vec2 p) {
        // Small marks at the four directions.
        float d = 1.0f;
        // One triangle at the top serves all four sides, as the point is turned by quarter turns.
        // Starting `d` at 1 means nothing is covered until the first mark is joined.
        for (int side = 0; side < 4; ++side) {
            const vec2 q = turn(p, kCentre, 90.0f * static_cast<float>(side));
            d = unite(d, polygon(q, {{0.5f, 0.08f}, {0.56f, 0.15f}, {0.44f, 0.15f}}));
        }
        return d;
    });
}

void joystickHandle(SpriteCanvas& canvas) {
    canvas.fill(kShadow, [](vec2 p) { return circle(p, vec2(0.5f, 0.53f), 0.45f); });
    canvas.fill(rgb(0xE8EEF5, 0.9f), [](vec2 p) { return circle(p, kCentre, 0.44f); });
    // The white disc sits 0.03 above the centre, so the darker rim is wider below and the handle
    // looks raised and lit from above.
    canvas.fill(rgb(0xFFFFFF), [](vec2 p) { return circle(p, vec2(0.5f, 0.47f), 0.34f); });
}

void crosshair(SpriteCanvas& canvas) {
    // Drawn twice from one description, first widened in black and then as it is in white, so the
    // cross keeps a dark edge on a bright background. The parameter cannot be named `grow`, as
    // that would hide the function it is passed to.
    const auto cross = [](vec2 p, float grow_by) {
        float d = circle(p, kCentre, 0.03f);
        for (int side = 0; side < 4; ++side) {
            const vec2 q = turn(p, kCentre, 90.0f * static_cast<float>(side));
            d = unite(d, segment(q, {0.5f, 0.12f}, {0.5f, 0.36f}, 0.025f));
        }
        return grow(d, grow_by);
    };
    canvas.fill(rgb(0x000000, 0.5f), [&](vec2 p) { return cross(p, 0.015f); });
    canvas.fill(kWhite, [&](vec2 p) { return cross(p, 0.0f); });
}

void lockBadge(SpriteCanvas& canvas) {
    const auto shackle = [](vec2 p) {
        // `p.y - 0.5f` is itself a distance, below zero above y 0.5, so the intersection keeps the
        // upper part of the ring. The body begins at y 0.42 and is painted later, so it hides the
        // cut ends.
        return intersect(outline(circle(p, {0.5f, 0.42f}, 0.17f), 0.045f), p.y - 0.5f);
    };
    const auto body = [](vec2 p) { return box(p, {0.5f, 0.62f}, {0.25f, 0.2f}, 0.05f); };
    // Shackle and body are joined before widening, so their shadow is one fill and does not darken
    // twice where they overlap.
    canvas.fill(kShadow, [&](vec2 p) { return grow(unite(shackle(p), body(p)), 0.03f); });
    canvas.fill(rgb(0xC9CED6), shackle);
    canvas.fill(rgb(0xF2B33D), body);
    canvas.fill(kInk, [](vec2 p) {
        return unite(circle(p, {0.5f, 0.58f}, 0.05f),
                     segment(p, {0.5f, 0.6f}, {0.5f, 0.7f}, 0.022f));
    });
}

void videoBadge(SpriteCanvas& canvas) {
    canvas.fill(kShadow, [](vec2 p) { return box(p, {0.5f, 0.53f}, {0.44f, 0.32f}, 0.1f); });
    canvas.fill(rgb(0xE6492D), [](vec2 p) { return box(p, kCentre, {0.42f, 0.3f}, 0.09f); });
    canvas.fill(kWhite, [](vec2 p) {
        // Widening by 0.02 makes the play sign larger than its corners say; allow for that when
        // moving them.
        return grow(polygon(p, {{0.42f, 0.36f}, {0.64f, 0.5f}, {0.42f, 0.64f}}), 0.02f);
    });
}

// A five-pointed star, point up, filled gold on a favourite and a pale
// outline on the other entries.
float star(vec2 p) {
    std::vector<vec2> corners;
    for (int i = 0; i < 10; ++i) {
        // With y down, -90 degrees points up, so the first corner is the top tip. Steps of 36
        // degrees alternate between the outer radius 0.42 and the inner 0.18, giving five tips.
        const float angle = glm::radians(-90.0f + 36.0f * static_cast<float>(i));
        const float radius = i % 2 == 0 ? 0.42f : 0.18f;
        // A star with its point up reaches 0.42 above its centre but only about 0.34 below. The
        // shift of 0.03 evens that out: it spans y 0.11 to 0.87.
        corners.push_back(kCentre + vec2(std::cos(angle), std::sin(angle)) * radius +
                          vec2(0.0f, 0.03f));
    }
    return polygon(p, corners);
}

void starBadge(SpriteCanvas& canvas, bool marked) {
    canvas.fill(kShadow, [](vec2 p) { return grow(star(p - vec2(0.0f, -0.02f)), 0.03f); });
    if (marked) {
        // The ink copy goes first and is 0.02 wider, so that much of it stays visible as an edge
        // around the gold.
        canvas.fill(kInk, [](vec2 p) { return grow(star(p), 0.02f); });
        canvas.fill(rgb(0xFFC93C), star);
    } else {
        canvas.fill(rgb(0x1E2430, 0.6f), star);
        canvas.fill(rgb(0xE8ECF2), [](vec2 p) { return outline(star(p), 0.025f); });
    }
}

// The search field's magnifying glass.
void magnifier(SpriteCanvas& canvas) {
    canvas.fill(rgb(0xE8ECF2), [](vec2 p) {
        // The handle starts at (0.6, 0.6), just beyond the ring's line at about 0.576 on the
        // diagonal, and is thick enough to overlap it.
        return unite(outline(circle(p, {0.42f, 0.42f}, 0.22f), 0.05f),
                     segment(p, {0.6f, 0.6f}, {0.82f, 0.82f}, 0.07f));
    });
}

// The tutorial's pointing hand: its finger points up and to the left, at
// the corner of the control it sits by.
void hand(SpriteCanvas& canvas) {
    const auto shape = [](vec2 p) {
        // The hand is laid out upright and tilted by turning the point, so the numbers below are
        // those of a straight hand: a palm, the long pointing finger, two folded fingers and the
        // thumb.
        const vec2 q = turn(p, kCentre, 35.0f);
        float d = box(q, {0.56f, 0.64f}, {0.16f, 0.17f}, 0.08f);
        d = unite(d, segment(q, {0.46f, 0.56f}, {0.46f, 0.16f}, 0.06f));
        d = unite(d, segment(q, {0.58f, 0.5f}, {0.58f, 0.44f}, 0.055f));
        d = unite(d, segment(q, {0.68f, 0.52f}, {0.68f, 0.48f}, 0.05f));
        d = unite(d, segment(q, {0.41f, 0.7f}, {0.3f, 0.56f}, 0.055f));
        return d;
    };
    canvas.fill(kShadow, [&](vec2 p) { return grow(shape(p - vec2(-0.01f, -0.02f)), 0.02f); });
    canvas.fill(kInk, [&](vec2 p) { return grow(shape(p), 0.018f); });
    canvas.fill(rgb(0xFFD9B8), shape);
    canvas.fill(rgb(0xFFFFFF, 0.7f), [](vec2 p) {
        // The nail needs the same turn as the hand and sits at the finger's end, (0.46, 0.16).
        // Changing the angle or the finger in one place alone would slide the nail off.
        const vec2 q = turn(p, kCentre, 35.0f);
        return box(q, {0.46f, 0.16f}, {0.03f, 0.02f}, 0.02f);
    });
}

// --- units -----------------------------------------------------------------

void paperTarget(SpriteCanvas& canvas) {
    // The post starts at y 0.6, well behind the face, which reaches down to 0.78 and is painted
    // afterwards, so the join is hidden.
    canvas.fill(rgb(0x8B6B4A), [](vec2 p) {
        return unite(segment(p, {0.5f, 0.6f}, {0.5f, 0.92f}, 0.025f),
                     segment(p, {0.36f, 0.92f}, {0.64f, 0.92f}, 0.025f));
    });
    // Whole discs from the largest to the smallest, each covering the middle of the one before:
    // red of radius 0.3 over white of 0.36 leaves a white band 0.06 wide. Another order would bury
    // the smaller discs.
    const std::array<std::pair<float, vec4>, 5> rings{{{0.36f, kWhite},
                                                       {0.3f, rgb(0xD8452B)},
                                                       {0.22f, kWhite},
                                                       {0.14f, rgb(0xD8452B)},
                                                       {0.06f, kWhite}}};
    for (const auto& [radius, colour] : rings) {
        // Older compilers cannot capture a structured binding by name.
        canvas.fill(colour, [r = radius](vec2 p) { return circle(p, {0.5f, 0.42f}, r); });
    }
    canvas.fill(rgb(0x000000, 0.25f), [](vec2 p) {
        return outline(circle(p, {0.5f, 0.42f}, 0.36f), 0.008f);
    });
}

// A steel plate on a post: a target that takes many hits.
void steelTarget(SpriteCanvas& canvas) {
    canvas.fill(rgb(0x4A4F57), [](vec2 p) {
        return unite(segment(p, {0.5f, 0.6f}, {0.5f, 0.92f}, 0.025f),
                     segment(p, {0.36f, 0.92f}, {0.64f, 0.92f}, 0.025f));
    });
    // The dark disc is 0.03 larger than the plate painted over it, and that difference is the
    // plate's rim.
    canvas.fill(kInk, [](vec2 p) { return circle(p, {0.5f, 0.42f}, 0.38f); });
    canvas.fill(rgb(0x9AA4B0), [](vec2 p) { return circle(p, {0.5f, 0.42f}, 0.35f); });
    canvas.fill(rgb(0x6B7787), [](vec2 p) {
        return unite(outline(circle(p, {0.5f, 0.42f}, 0.22f), 0.03f),
                     circle(p, {0.5f, 0.42f}, 0.07f));
    });
}

// A wide board on two posts with a bull's-eye: the big target that is
// hard to miss.
void bigTarget(SpriteCanvas& canvas) {
    // The posts start at y 0.7, under the board that ends at 0.74 and is painted next, so no gap
    // shows between them.
    canvas.fill(rgb(0x6B4F35), [](vec2 p) {
        return unite(segment(p, {0.3f, 0.7f}, {0.3f, 0.94f}, 0.025f),
                     segment(p, {0.7f, 0.7f}, {0.7f, 0.94f}, 0.025f));
    });
    canvas.fill(kInk, [](vec2 p) { return box(p, {0.5f, 0.42f}, {0.42f, 0.32f}, 0.04f); });
    canvas.fill(rgb(0xE9DDC4), [](vec2 p) { return box(p, {0.5f, 0.42f}, {0.39f, 0.29f}, 0.03f); });
    // Largest first, as each disc covers the middle of the last. The outer radius 0.24 has to stay
    // under 0.29, half the height of the pale board.
    const std::array<std::pair<float, vec4>, 3> rings{
        {{0.24f, rgb(0xD8452B)}, {0.15f, kWhite}, {0.07f, rgb(0xD8452B)}}};
    for (const auto& [radius, colour] : rings) {
        // Older compilers cannot capture a structured binding by name.
        canvas.fill(colour, [r = radius](vec2 p) { return circle(p, {0.5f, 0.42f}, r); });
    }
}

void crate(SpriteCanvas& canvas) {
    canvas.fill(kInk, [](vec2 p) { return box(p, kCentre, {0.38f, 0.38f}, 0.03f); });
    canvas.fill(rgb(0xC98B4B), [](vec2 p) { return box(p, kCentre, {0.35f, 0.35f}, 0.02f); });
    canvas.fill(rgb(0x8B5A2B), [](vec2 p) {
        const float frame = outline(box(p, kCentre, {0.3f, 0.3f}), 0.03f);
        // The brace ends at 0.22 and 0.78, close to the frame's corners at 0.2 and 0.8, so its
        // round ends run into the frame.
        return unite(frame, segment(p, {0.22f, 0.22f}, {0.78f, 0.78f}, 0.035f));
    });
}

void wall(SpriteCanvas& canvas) {
    canvas.fill(kInk, [](vec2 p) { return box(p, kCentre, {0.42f, 0.3f}, 0.02f); });
    for (int row = 0; row < 4; ++row) {
        // Odd rows are shifted by half a brick. They need the extra column at -1: its centre falls
        // at x 0.1 and its right half fills the gap at the wall's left edge.
        for (int column = -1; column < 4; ++column) {
            const float shift = row % 2 == 0 ? 0.0f : 0.1f;
            const vec2 centre(0.2f + 0.2f * static_cast<float>(column) + shift,
                              0.275f + 0.15f * static_cast<float>(row));
            // Bricks lie 0.2 by 0.15 apart but measure 0.176 by 0.12, so the dark backing shows
            // through as mortar. The intersection trims bricks that stick out past the wall's
            // inner edge.
            canvas.fill(rgb(row % 2 == 0 ? 0xB0563A : 0xA04E34), [=](vec2 p) {
                return intersect(box(p, centre, {0.088f, 0.06f}, 0.01f),
                                 box(p, kCentre, {0.4f, 0.28f}));
            });
        }
    }
}

void ramp(SpriteCanvas& canvas) {
    const std::vector<vec2> wedge{{0.1f, 0.8f}, {0.9f, 0.8f}, {0.9f, 0.3f}};
    canvas.fill(kInk, [&](vec2 p) { return grow(polygon(p, wedge), 0.02f); });
    canvas.fill(rgb(0x8A96A8), [&](vec2 p) { return polygon(p, wedge); });
    canvas.fill(rgb(0xFFD23F), [](vec2 p) {
        float d = 1.0f;
        for (int stripe = 0; stripe < 4; ++stripe) {
            const float x = 0.3f + 0.16f * static_cast<float>(stripe);
            // 0.625 is the wedge's slope, a rise of 0.5 over a run of 0.8, so each stripe starts
            // 0.02 under the slanted edge: at x 0.3 that is y 0.695. Changing the wedge's corners
            // means changing this number too.
            d = unite(d, segment(p, {x, 0.8f - (x - 0.1f) * 0.625f + 0.02f}, {x, 0.78f}, 0.018f));
        }
        return d;
    });
}

// --- age badges ------------------------------------------------------------

// Seven-segment digits from rounded strokes, each in a cell `width` wide.
float digit(vec2 p, int value, vec2 origin, float width) {
    // Segments a..g: top, upper right, lower right, bottom, lower left, upper left, middle.
    static constexpr std::array<int, 10> kSegments{0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                   0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // A cell is 1.8 times as high as it is wide. The corners run clockwise from the top left, with
    // 2 and 5 halfway down the right and left sides.
    const float h = width * 1.8f;
    const vec2 corners[6] = {origin,
                             origin + vec2(width, 0.0f),
                             origin + vec2(width, h * 0.5f),
                             origin + vec2(width, h),
                             origin + vec2(0.0f, h),
                             origin + vec2(0.0f, h * 0.5f)};
    const std::array<std::pair<int, int>, 7> strokes{
        {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {5, 2}}};
    float d = 1.0f;
    for (size_t s = 0; s < strokes.size(); ++s) {
        // Bit `s` of the digit's entry switches on stroke `s`, so the strokes must keep the order
        // of the segments named above. `value` has to be 0 to 9, as it indexes the table directly.
        if (kSegments[static_cast<size_t>(value)] & (1 << s)) {
            d = unite(d, segment(p, corners[strokes[s].first], corners[strokes[s].second],
                                 width * 0.16f));
        }
    }
    return d;
}

// The age-rating badge for `age`: its number and a plus on a coloured shield.
void ageBadge(SpriteCanvas& canvas, int age, vec4 colour) {
    const std::string text = std::to_string(age);
    canvas.fill(kShadow, [](vec2 p) { return box(p, {0.5f, 0.52f}, {0.44f, 0.44f}, 0.1f); });
    canvas.fill(colour, [](vec2 p) { return box(p, kCentre, {0.42f, 0.42f}, 0.09f); });
    canvas.fill(rgb(0xFFFFFF, 0.9f), [](vec2 p) {
        return outline(box(p, kCentre, {0.37f, 0.37f}, 0.06f), 0.012f);
    });
    // Two digits are drawn narrower so that they and the plus fit inside the frame.
    const float width = text.size() == 1 ? 0.2f : 0.16f;
    const float gap = width * 0.55f;
    // The room for the digits with their gaps, and 0.8 of a width for the plus. For 12 that is 2 *
    // 0.248 + 0.128 = 0.624, so drawing starts at x 0.188.
    const float total = static_cast<float>(text.size()) * (width + gap) + width * 0.8f;
    canvas.fill(kWhite, [&](vec2 p) {
        float d = 1.0f;
        // `x` is local to the fill's function, so the row is laid out afresh for each point
        // tested.
        float x = 0.5f - total * 0.5f;
        for (char c : text) {
            // Starting 0.9 of a width above the middle centres a digit, which is 1.8 widths high.
            // The age must not be negative, as a minus sign is no digit.
            d = unite(d, digit(p, c - '0', {x, 0.5f - width * 0.9f}, width));
            x += width + gap;
        }
        // After the last digit `x` already includes the gap, so this is the centre of the plus:
        // for 12, 0.684 + 0.056 = 0.74. It sits a little above the middle of the digits.
        const vec2 plus(x + width * 0.35f, 0.5f - width * 0.35f);
        const float arm = width * 0.35f;
        d = unite(d, segment(p, plus - vec2(arm, 0.0f), plus + vec2(arm, 0.0f), width * 0.12f));
        return unite(d, segment(p, plus - vec2(0.0f, arm), plus + vec2(0.0f, arm), width * 0.12f));
    });
}

// The map choice's picture of the world: a planet with its ring and the
// carrier beside it, on a starry sky.
void worldMap(SpriteCanvas& canvas) {
    canvas.fill(rgb(0x0B1530), [](vec2 p) { return box(p, kCentre, {0.49f, 0.49f}, 0.08f); });
    const vec2 stars[] = {{0.1f, 0.12f}, {0.3f, 0.08f}, {0.85f, 0.15f}, {0.92f, 0.6f},
                          {0.12f, 0.8f}, {0.6f, 0.9f},  {0.75f, 0.78f}, {0.05f, 0.45f}};
    canvas.fill(kWhite, [&](vec2 p) {
        float d = 1.0f;
        // Inside this loop `star` is a point and hides the function of that name.
        for (const vec2 star : stars) {
            d = unite(d, circle(p, star, 0.008f));
        }
        return d;
    });
    const vec2 planet(0.42f, 0.52f);
    canvas.fill(rgb(0x2F6FB0), [&](vec2 p) { return circle(p, planet, 0.26f); });
    canvas.fill(rgb(0x5BA86A), [&](vec2 p) {
        // The land is limited to the planet's disc, so a patch that is moved or enlarged cannot
        // spill into the sky.
        return intersect(circle(p, planet, 0.26f),
                         unite(circle(p, {0.34f, 0.44f}, 0.09f), circle(p, {0.5f, 0.62f}, 0.07f)));
    });
    canvas.fill(rgb(0xE8C46A, 0.9f), [&](vec2 p) {
        const vec2 q = turn(p, planet, -18.0f);
        // Stretching the distance in y by 4 before measuring a circle flattens what is drawn: the
        // ring is 0.36 from centre to side but only 0.09 from centre to top, and tilted by the
        // turn before it.
        const vec2 squash(q.x, planet.y + (q.y - planet.y) * 4.0f);
        // Cuts the ring away where it crosses the planet above y 0.52, the planet's centre. There
        // the ring seems to pass behind, while its lower part stays in front.
        return subtract(outline(circle(squash, planet, 0.36f), 0.025f),
                        intersect(circle(p, planet, 0.26f), box(p, {0.42f, 0.4f}, {0.4f, 0.12f})));
    });
    canvas.fill(rgb(0xB8C2D0), [](vec2 p) {
        // The nose starts where the hull ends, at x 0.9, and has the same height there, y 0.295 to
        // 0.345, so the two read as one ship.
        return unite(box(p, {0.8f, 0.32f}, {0.1f, 0.025f}, 0.01f),
                     polygon(p, {{0.9f, 0.295f}, {0.97f, 0.32f}, {0.9f, 0.345f}}));
    });
}

}  // namespace

// Returns the hand-drawn pictures first, then weapons, ships and figures. Functions that need more
// than a canvas are wrapped in lambdas that fix the extra arguments, so one function can serve two
// or more names.
std::vector<SpriteDefinition> gameSprites() {
    std::vector<SpriteDefinition> all = {
        // Age badges by the ages the host reports below 18.
        {"My/Textrues/8", kIcon, [](SpriteCanvas& c) { ageBadge(c, 8, rgb(0x3BAA5C)); }},
        {"My/Textrues/12", kIcon, [](SpriteCanvas& c) { ageBadge(c, 12, rgb(0x2F80ED)); }},
        {"My/Textrues/16", kIcon, [](SpriteCanvas& c) { ageBadge(c, 16, rgb(0xE89A1C)); }},

        {"Sprites/Maps/Map1", kIcon, worldMap},
        {"Sprites/Buttons/Round", kIcon, roundButton},
        {"Sprites/Buttons/Fire", kIcon, fireButton},
        {"Sprites/Buttons/Jump", kIcon, jumpButton},
        {"Sprites/Buttons/Board", kIcon, [](SpriteCanvas& c) { doorButton(c, true); }},
        {"Sprites/Buttons/Leave", kIcon, [](SpriteCanvas& c) { doorButton(c, false); }},
        {"Sprites/Buttons/Sandbox", kIcon, sandboxButton},
        {"Sprites/Buttons/Settings", kIcon, settingsButton},
        {"Sprites/Buttons/Back", kIcon, backButton},
        {"Sprites/Buttons/Close", kIcon, closeButton},
        {"Sprites/Joystick/Base", kIcon, joystickBase},
        {"Sprites/Joystick/Handle", kSmall, joystickHandle},
        {"Sprites/Crosshair", kSmall, crosshair},
        {"Sprites/Badges/Lock", kSmall, lockBadge},
        {"Sprites/Badges/Video", kSmall, videoBadge},
        {"Sprites/Badges/Star", kSmall, [](SpriteCanvas& c) { starBadge(c, true); }},
        {"Sprites/Badges/StarEmpty", kSmall, [](SpriteCanvas& c) { starBadge(c, false); }},
        {"Sprites/Search", kSmall, magnifier},
        {"Sprites/Hand", kIcon, hand},

        {"Sprites/Buttons/Erase", kIcon, eraseButton},
        {"Sprites/Buttons/Undo", kIcon, [](SpriteCanvas& c) { stepButton(c, true); }},
        {"Sprites/Buttons/Redo", kIcon, [](SpriteCanvas& c) { stepButton(c, false); }},
        {"Sprites/Buttons/RollLeft", kIcon, [](SpriteCanvas& c) { rollButton(c, true); }},
        {"Sprites/Buttons/RollRight", kIcon, [](SpriteCanvas& c) { rollButton(c, false); }},
        {"Sprites/Buttons/Nitro", kIcon, nitroButton},
        {"Sprites/Buttons/Place", kIcon, placeButton},
        {"Sprites/Buttons/Home", kIcon, homeButton},
        {"Sprites/Buttons/Respawn", kIcon, respawnButton},

        // Picker entries by the units table's icon names.
        {"Sprites/Units/Paper", kIcon, paperTarget},
        {"Sprites/Units/SteelTarget", kIcon, steelTarget},
        {"Sprites/Units/BigTarget", kIcon, bigTarget},
        {"Sprites/Units/Crate", kIcon, crate},
        {"Sprites/Units/Wall", kIcon, wall},
        {"Sprites/Units/Ramp", kIcon, ramp},
    };
    // The hand weapons' pictures (by the weapons table's icon names) and the
    // ships' come from the descriptions their models are made from.
    for (const std::vector<looks::Look>& kind : {looks::weaponLooks(), looks::shipLooks()}) {
        for (const looks::Look& look : kind) {
            // The look is copied into the function, because the lists looped over are temporary
            // and gone by the time the picture is drawn; a reference would dangle.
            all.push_back({look.sprite, kIcon, [look](SpriteCanvas& c) { drawLook(c, look); }});
        }
    }
    // So do the soldiers' pictures.
    for (const looks::FigureLook& figure : looks::figureLooks()) {
        // A figure without a picture name gets no entry. The figure, too, is captured by copy so
        // that it outlives this loop.
        if (!figure.sprite.empty()) {
            all.push_back(
                {figure.sprite, kIcon, [figure](SpriteCanvas& c) { drawFigure(c, figure); }});
        }
    }
    return all;
}

}  // namespace sprites
