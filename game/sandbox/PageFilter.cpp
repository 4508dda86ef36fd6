/*
 * Applies the search to the page when it is enabled, then only in frames where the filter's
 * counter differs from the one applied last. Apply() reads the entries' positions once, before it
 * moves anything, and hands them out from the front to the entries that match.
 */
#include "game/sandbox/PageFilter.h"

#include "engine/ui/RectTransform.h"
#include "game/sandbox/PickerFilter.h"
#include "game/sandbox/SandboxUIItem.h"
#include "game/sandbox/SandboxUIParent.h"

namespace game {

void PageFilter::onEnable() {
    Apply();
}

void PageFilter::update() {
    if (PickerFilter::of(services()).changes != seenSearches_) {
        Apply();
    }
}

void PageFilter::Apply() {
    const SandboxUIParent* page = getComponent<SandboxUIParent>();
    if (!page) {
        return;
    }
    const PickerFilter& filter = PickerFilter::of(services());
    seenSearches_ = filter.changes;
    // A missing entry, or one without a RectTransform, still takes a place, so that slot i stays
    // that of item i.
    if (slots_.empty()) {
        for (const engine::Handle<SandboxUIItem>& entry : page->items) {
            const SandboxUIItem* item = entry.get();
            const auto* rect = item ? item->getComponent<engine::RectTransform>() : nullptr;
            slots_.push_back(rect ? rect->anchoredPosition() : engine::Vec2(0.0f));
        }
    }
    size_t shown = 0;
    for (size_t i = 0; i < page->items.size() && i < slots_.size(); ++i) {
        SandboxUIItem* item = page->items[i].get();
        if (!item) {
            continue;
        }
        const bool matches = filter.Shows(*item, services());
        item->gameObject().setActive(matches);
        if (matches) {
            if (auto* rect = item->getComponent<engine::RectTransform>()) {
                // When only entries 1 and 3 match, they go to slots 0 and 1.
                rect->setAnchoredPosition(slots_[shown]);
            }
            ++shown;
        }
    }
    if (engine::GameObject* none = empty.get()) {
        none->setActive(shown == 0);
    }
}

}  // namespace game
