#include "game/sandbox/PickerShortcut.h"

#include "game/core/GameState.h"
#include "game/core/RequiredReferences.h"
#include "game/sandbox/FavouriteStar.h"
#include "game/sandbox/PickerFilter.h"
#include "game/sandbox/SandboxUIItem.h"
#include "game/sandbox/SandboxUIParent.h"
#include "game/sandbox/ShortcutPage.h"
#include "game/services/LocalizationText.h"

namespace game {
namespace {

// The kinds the placement gun places; the others arm a weapon.
bool Placed(ITEM_TYPE type) {
    return type != ITEM_TYPE::SYRINGES && type != ITEM_TYPE::OTHERS;
}

SandboxUIParent* PageOf(const SandboxUIItem& item) {
    return item.gameObject().getComponentInParent<SandboxUIParent>(true);
}

}  // namespace

void PickerShortcut::awake() {
    RequireReferences(*this, "PickerShortcut",
                      {Field("icon", icon), Field("nameText", nameText), Field("video", video),
                       Field("selected", selected), Field("star", star)});
}

void PickerShortcut::Show(SandboxUIItem& item) {
    entry_ = &item;
    // The entry's own page may not have been shown yet: its lock is read now.
    item.Update_State();
    if (engine::Image* picture = icon.get()) {
        picture->setSprite(item.img);
    }
    if (LocalizationText* label = nameText.get()) {
        label->key = NameKeyOf(item);
    }
    if (FavouriteStar* mark = star.get()) {
        mark->entry = &item;
        mark->Refresh();
    }
    RefreshMarks();
}

void PickerShortcut::Clicked() {
    SandboxUIItem* item = entry_.get();
    if (!item) {
        return;
    }
    if (SandboxUIParent* page = PageOf(*item)) {
        page->ArmWeapon();
    }
    if (ShortcutPage* shortcuts = gameObject().getComponentInParent<ShortcutPage>(true)) {
        shortcuts->pressed = item;
    }
    item->Clicked();
    RefreshMarks();
}

void PickerShortcut::update() {
    RefreshMarks();
}

void PickerShortcut::RefreshMarks() {
    const SandboxUIItem* item = entry_.get();
    if (engine::GameObject* badge = video.get()) {
        badge->setActive(item && item->reward);
    }
    if (engine::GameObject* highlight = selected.get()) {
        // A unit is highlighted while it is the placement choice; a weapon
        // while it is what was picked last here, as its own page shows it
        // until the page is shown again.
        const SandboxUIParent* page = item ? PageOf(*item) : nullptr;
        const ShortcutPage* shortcuts = gameObject().getComponentInParent<ShortcutPage>(true);
        const bool picked = page && page->Selection() == item;
        const bool chosen =
            picked && (Placed(item->type) ? GameState::of(services()).ItemType == item->type
                                          : shortcuts && shortcuts->pressed.get() == item);
        highlight->setActive(chosen);
    }
}

}  // namespace game
