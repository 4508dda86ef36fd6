#pragma once

#include <cstddef>

namespace game {

// Puts the weapon of `slot` of the character's weapons in its other-weapon
// place and switches to it; the picker's special weapons go this way.
// Without a character, or without that slot, it logs and changes nothing.
void ArmOtherWeaponSlot(size_t slot);

// Switches the character to the weapon of `type` (0 the placement gun, 2
// the other weapon); without a character it logs.
void SwitchCharacterWeapon(int type);

}  // namespace game
