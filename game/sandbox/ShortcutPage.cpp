/*
 * Fills a row of shortcut slots from a stored list of entry names. Refresh walks the list in
 * order, turns each name into an entry, and gives the next slot to each one the search shows. It
 * runs when the page is shown and again when the change count of the store or of the search
 * differs from the one last seen.
 */
#include "game/sandbox/ShortcutPage.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/sandbox/PickerFilter.h"
#include "game/sandbox/PickerLists.h"
#include "game/sandbox/PickerShortcut.h"
#include "game/sandbox/SandboxUIItem.h"

namespace game {

void ShortcutPage::onEnable() {
    Refresh();
}

void ShortcutPage::update() {
    if (service<engine::KeyValueStore>().changeCount() != seenStoreChanges_ ||
        PickerFilter::of(services()).changes != seenSearches_) {
        Refresh();
    }
}

SandboxUIItem* ShortcutPage::EntryNamed(const std::string& name) const {
    for (const engine::Handle<SandboxUIItem>& handle : entries) {
        if (SandboxUIItem* item = handle.get();
            item && EntryName(item->type, item->index) == name) {
            return item;
        }
    }
    return nullptr;
}

void ShortcutPage::Refresh() {
    const engine::KeyValueStore& store = service<engine::KeyValueStore>();
    const PickerFilter& filter = PickerFilter::of(services());
    // Noted here and not in update(), so a refresh from onEnable is not repeated in the next
    // update.
    seenStoreChanges_ = store.changeCount();
    seenSearches_ = filter.changes;

    size_t listed = 0;
    size_t filled = 0;
    for (const std::string& name : ReadEntryList(store, listKey)) {
        SandboxUIItem* item = EntryNamed(name);
        if (!item) {
            // Kept in the store: a later build may know the entry again.
            if (unknown_.insert(name).second) {
                engine::Log::warning("picker: the stored \"" + listKey + "\" names \"" + name +
                                     "\", which no entry is; it is not shown");
            }
            continue;
        }
        // Counted before the search and the number of slots have their say, so the two notices can
        // be told apart: three known names with none let through give listed 3 and filled 0, which
        // shows `noMatch` and hides `empty`.
        ++listed;
        if (filled == slots.size() || !filter.Shows(*item, services())) {
            continue;
        }
        if (PickerShortcut* slot = slots[filled].get()) {
            slot->gameObject().setActive(true);
            slot->Show(*item);
        }
        ++filled;
    }
    // Slots filled by an earlier, longer list are hidden here.
    for (size_t i = filled; i < slots.size(); ++i) {
        if (PickerShortcut* slot = slots[i].get()) {
            slot->gameObject().setActive(false);
        }
    }
    if (engine::GameObject* none = empty.get()) {
        none->setActive(listed == 0);
    }
    if (engine::GameObject* none = noMatch.get()) {
        none->setActive(listed > 0 && filled == 0);
    }
}

}  // namespace game
