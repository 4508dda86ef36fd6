/*
 * Picks a tip's height by trying its rest position first, then moving it past the obstacle, then
 * fitting it to the screen.
 */
#include "game/menus/TipPlacement.h"

#include <algorithm>

namespace game {
namespace {

bool meet(const engine::UiRect& a, const engine::UiRect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

}  // namespace

float TipCentreHeight(const engine::UiRect& tip, const engine::UiRect& keepClear,
                      const engine::UiRect& screen, TipRest rest) {
    const float middle = screen.center().y;
    const float half = tip.size.y * 0.5f;
    if (tip.size.y >= screen.size.y) {
        // A tip as tall as the screen has nowhere to go.
        return middle;
    }
    const bool above = keepClear.center().y < middle;
    // On a screen from 0 to 1000 with rest.above 0.17, an obstacle centred at 300 puts the tip's
    // centre at 670.
    float centre = middle + (above ? rest.above : -rest.below) * screen.size.y;
    const engine::UiRect placed{{tip.min.x, centre - half}, tip.size};
    if (meet(placed, keepClear)) {
        centre = above ? keepClear.max().y + half : keepClear.min.y - half;
    }
    // Staying on screen comes last, so a tip without enough room may still overlap keepClear.
    return std::clamp(centre, screen.min.y + half, screen.max().y - half);
}

}  // namespace game
