/*
 * Both functions reach the character through the picker they are given and do nothing without one.
 * Arming checks the slot, fills the other-weapon place and only then switches.
 */
#include "game/sandbox/OtherWeaponSlot.h"

#include <string>

#include "engine/core/Log.h"
#include "game/player/Character.h"
#include "game/weapons/Weapon.h"

namespace game {
namespace {

Character* TheCharacter(const engine::Component& picker) {
    return Character::Instance.in(picker);
}

}  // namespace

void ArmOtherWeaponSlot(const engine::Component& picker, size_t slot) {
    Character* character = TheCharacter(picker);
    if (!character) {
        return;
    }
    // The size is tested first, so a slot past the end is never indexed.
    if (slot >= character->weapons.size() || !character->weapons[slot]) {
        engine::Log::error("sandbox picker: the character's `weapons` has no weapon in slot " +
                           std::to_string(slot));
        return;
    }
    // Type 2 must find this slot's weapon already in place.
    character->OtherWeapon(character->weapons[slot].get());
    character->Switch_Weapon(2);
}

void SwitchCharacterWeapon(const engine::Component& picker, int type) {
    if (Character* character = TheCharacter(picker)) {
        character->Switch_Weapon(type);
    }
}

}  // namespace game
