#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {
class FavouriteStar;
class SandboxUIItem;
}  // namespace game

namespace scenes {

// What helps a player find a picker entry: the star on each entry, the
// favourites and recent pages, and the search field (desktop only).

// A star in the entry's upper left corner at `position`, `size` across,
// that marks `item` a favourite.
game::FavouriteStar& favouriteStar(engine::World& world, engine::RectTransform& entry,
                                   engine::Vec2 position, float size, game::SandboxUIItem* item);

// A page "<name>Page" of `window` that lists the entries the stored list
// under `listKey` names, in a grid of small entries "Shortcut (i)", with
// `emptyKey` shown while the list is empty and a no-match line while the
// search leaves none.
engine::RectTransform& shortcutPage(
    engine::World& world, engine::RectTransform& window, const std::string& name,
    std::string_view listKey, const char* emptyKey,
    const std::vector<engine::Handle<game::SandboxUIItem>>& entries);

// A line "NoMatch" on a kind's page, shown while the search leaves it
// empty, with what filters the page.
void pageFilter(engine::World& world, engine::RectTransform& page);

// The search field "Search" at `position` in `window`, `size` large; it
// filters every page as the player types. Shown on desktop only.
void searchField(engine::World& world, engine::RectTransform& window, engine::Vec2 position,
                 engine::Vec2 size);

}  // namespace scenes
