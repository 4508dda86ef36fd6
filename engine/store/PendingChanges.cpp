/*
 * Keeps the latest unsaved change of each key in a map, beside a flag for an earlier deletion of
 * all keys.
 */
#include "engine/store/PendingChanges.h"

#include <utility>

namespace engine {

void PendingChanges::set(std::string_view key, Change change) {
    const auto found = changes_.find(key);
    if (found != changes_.end()) {
        found->second = std::move(change);
    } else {
        changes_.emplace(key, std::move(change));
    }
}

void PendingChanges::eraseAll() {
    erasesAll_ = true;
    // The deletion overrides these older changes; later ones apply on top of it.
    changes_.clear();
}

void PendingChanges::clear() {
    erasesAll_ = false;
    changes_.clear();
}

bool PendingChanges::decides(std::string_view key) const {
    return erasesAll_ || changes_.contains(key);
}

const PendingChanges::Value* PendingChanges::find(std::string_view key) const {
    const auto found = changes_.find(key);
    // A stored deletion gives nullptr too, so only decides() tells it from an unknown key.
    return found != changes_.end() && found->second ? &*found->second : nullptr;
}

}  // namespace engine
