/*
 * Gathers the slabs of all parts into one list and paints their outlines in layers, each fill
 * covering what lies beneath it.
 */
#include "tools/sprites/LookSprite.h"

#include <algorithm>
#include <vector>

#include "tools/sprites/Shapes.h"

namespace sprites {

void drawLook(SpriteCanvas& canvas, const looks::Look& look) {
    std::vector<const looks::Slab*> slabs;
    for (const looks::Part& part : look.parts) {
        for (const looks::Slab& slab : part.slabs) {
            slabs.push_back(&slab);
        }
    }
    if (slabs.empty()) {
        return;
    }
    // Taken before the sort, so the rim follows the first slab in part order, not the lowest.
    const std::vector<glm::vec2>& first = slabs.front()->outline;
    canvas.fill(look.rim,
                [&](glm::vec2 p) { return shapes::grow(shapes::polygon(p, first), 0.02f); });
    // Stable, so slabs with equal tops keep their part order.
    std::stable_sort(slabs.begin(), slabs.end(),
                     [](const looks::Slab* a, const looks::Slab* b) { return a->top < b->top; });
    for (const looks::Slab* slab : slabs) {
        canvas.fill(slab->colour, [&](glm::vec2 p) { return shapes::polygon(p, slab->outline); });
    }
}

}  // namespace sprites
