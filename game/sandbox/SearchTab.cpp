/*
 * Compares the filter's change count each frame and walks the page's entries only when it has
 * moved.
 */
#include "game/sandbox/SearchTab.h"

#include <algorithm>

#include "game/sandbox/PickerFilter.h"
#include "game/sandbox/SandboxUIItem.h"
#include "game/sandbox/SandboxUIParent.h"

namespace game {
namespace {

constexpr float kDimmed = 0.35f;

}  // namespace

void SearchTab::update() {
    const PickerFilter& filter = PickerFilter::of(services());
    engine::Text* label = caption.get();
    const SandboxUIParent* shown = page.get();
    if (filter.changes == seenSearches_ || !label || !shown) {
        return;
    }
    // Noted only once caption and page are both there, so a tab still lacking one tries again next
    // frame.
    seenSearches_ = filter.changes;
    if (!shown_) {
        shown_ = label->color();
    }
    const bool matches =
        std::any_of(shown->items.begin(), shown->items.end(), [&](const auto& entry) {
            const SandboxUIItem* item = entry.get();
            return item && filter.Shows(*item, services());
        });
    engine::Color colour = *shown_;
    if (!matches) {
        // Scaled from the kept colour, so dimming never adds up: an alpha of 0.8 gives 0.28 each
        // time.
        colour.a *= kDimmed;
    }
    label->setColor(colour);
}

}  // namespace game
