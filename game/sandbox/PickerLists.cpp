/*
 * Keeps each list as one comma-joined string in the store. A change reads the whole list, alters
 * the copy and writes it all back, so nothing is cached here; a name must hold no comma, or it
 * would read back as two.
 */
#include "game/sandbox/PickerLists.h"

#include <algorithm>

#include "engine/store/KeyValueStore.h"

namespace game {
namespace {

constexpr char kSeparator = ',';

void WriteEntryList(engine::KeyValueStore& store, std::string_view key,
                    const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty()) {
            joined += kSeparator;
        }
        joined += name;
    }
    store.setString(key, joined);
}

}  // namespace

std::vector<std::string> ReadEntryList(const engine::KeyValueStore& store, std::string_view key) {
    const std::string joined = store.getString(key, "");
    std::vector<std::string> names;
    size_t begin = 0;
    // The last name ends at size(), which sets begin to size() + 1 and ends the loop. "A,,B" gives
    // A and B: the empty stretch between the commas has end equal to begin.
    while (begin <= joined.size()) {
        size_t end = joined.find(kSeparator, begin);
        if (end == std::string::npos) {
            end = joined.size();
        }
        if (end > begin) {
            names.push_back(joined.substr(begin, end - begin));
        }
        begin = end + 1;
    }
    return names;
}

bool IsFavourite(const engine::KeyValueStore& store, std::string_view name) {
    const std::vector<std::string> favourites = ReadEntryList(store, kFavouritesKey);
    return std::find(favourites.begin(), favourites.end(), name) != favourites.end();
}

void ToggleFavourite(engine::KeyValueStore& store, std::string_view name) {
    std::vector<std::string> favourites = ReadEntryList(store, kFavouritesKey);
    const auto found = std::find(favourites.begin(), favourites.end(), name);
    if (found != favourites.end()) {
        favourites.erase(found);
    } else {
        favourites.emplace_back(name);
    }
    WriteEntryList(store, kFavouritesKey, favourites);
}

void RememberPlaced(engine::KeyValueStore& store, std::string_view name) {
    std::vector<std::string> recent = ReadEntryList(store, kRecentKey);
    // Taken out before it is put in front, so it stands once: placing B with A, B, C stored gives
    // B, A, C.
    std::erase(recent, name);
    recent.insert(recent.begin(), std::string(name));
    // The oldest names stand at the end and are the ones cut.
    if (recent.size() > kRecentLength) {
        recent.resize(kRecentLength);
    }
    WriteEntryList(store, kRecentKey, recent);
}

}  // namespace game
