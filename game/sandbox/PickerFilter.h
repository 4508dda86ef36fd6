#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Services.h"

namespace game {

class SandboxUIItem;

// What the picker's search field asks for: every page shows only the
// entries whose name holds the search, in Chinese or in English (English
// in any case). One per world; the pages compare `changes` to see a new one.
struct PickerFilter {
    // The search as typed, without the spaces around it; "" shows all.
    std::string search;
    uint64_t changes = 0;

    void Search(std::string_view text);
    // Whether the entry's name matches, in either language of the table of
    // the world of `services`.
    bool Shows(const SandboxUIItem& item, const engine::Services& services) const;

    static PickerFilter& of(const engine::Services& services) {
        return services.owned<PickerFilter>();
    }
};

// The table key of the entry's name label ("unit_paper"), or "" when the
// label has none.
std::string NameKeyOf(const SandboxUIItem& item);

}  // namespace game
