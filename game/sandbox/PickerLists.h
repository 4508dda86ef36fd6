#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace game {

// The picker's lists the store keeps across launches, of entry names as the
// unlock flags name them ("ALLIES_3"), so entries of the same kind and index
// share a place. Each is one string of names between commas; clearing the
// store empties them with every other setting.

inline constexpr std::string_view kFavouritesKey = "Favourites";
inline constexpr std::string_view kRecentKey = "Recent";
// How many of the last placed the recent list keeps.
inline constexpr size_t kRecentLength = 8;

// The names stored under `key`, in order; empty names are skipped.
std::vector<std::string> ReadEntryList(const engine::KeyValueStore& store, std::string_view key);

bool IsFavourite(const engine::KeyValueStore& store, std::string_view name);
// Adds the name at the end of the favourites, or takes it out.
void ToggleFavourite(engine::KeyValueStore& store, std::string_view name);
// Puts the name first in the recent list, once, and keeps the newest only.
void RememberPlaced(engine::KeyValueStore& store, std::string_view name);

}  // namespace game
