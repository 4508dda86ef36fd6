/*
 * Keeps a picker entry's star in step with the favourites in the store. Clicked changes the store
 * and redraws, while update compares the store's change count with the one last seen, so changes
 * made elsewhere also reach the star.
 */
#include "game/sandbox/FavouriteStar.h"

#include "engine/store/KeyValueStore.h"
#include "game/core/RequiredReferences.h"
#include "game/sandbox/PickerLists.h"
#include "game/sandbox/SandboxUIItem.h"

namespace game {

void FavouriteStar::awake() {
    RequireReferences(*this, "FavouriteStar", {Field("image", image)});
}

void FavouriteStar::Clicked() {
    if (const SandboxUIItem* item = entry.get()) {
        ToggleFavourite(service<engine::KeyValueStore>(), EntryName(item->type, item->index));
        Refresh();
    }
}

void FavouriteStar::Refresh() {
    const engine::KeyValueStore& store = service<engine::KeyValueStore>();
    // Recorded on each redraw, so update does not repeat it for the star's own click.
    seenChanges_ = store.changeCount();
    const SandboxUIItem* item = entry.get();
    // A star without an entry shows as unmarked.
    const bool favourite = item && IsFavourite(store, EntryName(item->type, item->index));
    if (engine::Image* shown = image.get()) {
        shown->setSprite(favourite ? marked : unmarked);
    }
}

void FavouriteStar::onEnable() {
    Refresh();
}

void FavouriteStar::update() {
    if (service<engine::KeyValueStore>().changeCount() != seenChanges_) {
        Refresh();
    }
}

}  // namespace game
