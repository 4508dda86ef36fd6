/*
 * Keeps the choice of one picker page and passes redraws on to its entries. Showing the page drops
 * a choice that is not of the current kind, redraws the entries, then arms the page's weapon.
 */
#include "game/sandbox/SandboxUIParent.h"

#include "game/core/GameState.h"
#include "game/core/RequiredReferences.h"
#include "game/player/Character.h"
#include "game/sandbox/OtherWeaponSlot.h"
#include "game/sandbox/SandboxUIItem.h"

namespace game {
namespace {

// The syringe gun's slot among the character's weapons.
constexpr size_t kSyringeGunSlot = 7;

}  // namespace

void SandboxUIParent::Update_Items() {
    for (const engine::Handle<SandboxUIItem>& entry : items) {
        if (SandboxUIItem* item = entry.get()) {
            item->Update_State();
        }
    }
}

SandboxUIItem* SandboxUIParent::Selection() const {
    return selection.get();
}

void SandboxUIParent::Selection(SandboxUIItem* item) {
    selection = item;
}

void SandboxUIParent::awake() {
    RequireReferences(
        *this, "SandboxUIParent",
        {InScene("Character", [this] { return Character::Instance.in(*this) != nullptr; })});
}

void SandboxUIParent::onEnable() {
    // The highlight stays only on the page of the current placement choice.
    if (type != GameState::of(services()).ItemType) {
        // Dropped before the redraw, because each entry compares itself with Selection() to set
        // its highlight.
        selection.reset();
    }
    Update_Items();
    ArmWeapon();
}

void SandboxUIParent::ArmWeapon() {
    switch (type) {
        case ITEM_TYPE::OTHERS:
            // Nothing is armed yet: on this page the weapon depends on the entry pressed, so
            // SandboxUIItem::Selected arms it.
            break;
        case ITEM_TYPE::SYRINGES:
            ArmOtherWeaponSlot(*this, kSyringeGunSlot);
            break;
        default:
            SwitchCharacterWeapon(*this, 0);
            break;
    }
}

}  // namespace game
