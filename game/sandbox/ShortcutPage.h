#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {

class PickerShortcut;
class SandboxUIItem;

// The favourites or the recent page of the picker: its slots show, in the
// order of the stored list under `listKey`, the entries of the kinds' pages
// that the list names and the search lets through; the slots left over
// hide. `empty` shows while the list names no entry, `noMatch` while the
// search lets none of them through. It follows the store and the search
// while it is shown.
class ShortcutPage : public engine::Component {
public:
    std::string listKey;
    // Every entry of the kinds' pages, which the list's names stand for.
    std::vector<engine::Handle<SandboxUIItem>> entries;
    std::vector<engine::Handle<PickerShortcut>> slots;
    engine::Handle<engine::GameObject> empty;
    engine::Handle<engine::GameObject> noMatch;
    // The entry last pressed on this page.
    engine::Handle<SandboxUIItem> pressed;

    void Refresh();

protected:
    void onEnable() override;
    void update() override;

private:
    SandboxUIItem* EntryNamed(const std::string& name) const;

    uint64_t seenStoreChanges_ = UINT64_MAX;
    uint64_t seenSearches_ = UINT64_MAX;
    // Names in the list that no entry has, each logged once.
    std::set<std::string> unknown_;
};

}  // namespace game
