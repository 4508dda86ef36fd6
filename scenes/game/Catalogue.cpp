/*
 * Hands out views into the loaded content without copying it; a kind with no page gives an empty
 * span.
 */
#include "scenes/game/Catalogue.h"

#include "scenes/content/ContentStore.h"

namespace scenes {

std::span<const WeaponEntry> weapons() {
    return content().weapons;
}

std::span<const UnitEntry> units(game::ITEM_TYPE kind) {
    const auto page = static_cast<size_t>(kind);
    if (page >= content().pages.size()) {
        return {};
    }
    return content().pages[page];
}

}  // namespace scenes
