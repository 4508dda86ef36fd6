#pragma once

#include <cstddef>

#include "engine/scene/Component.h"

namespace game {

// Puts the weapon of `slot` of the character's weapons in its other-weapon
// place and switches to it; the picker's special weapons go this way. The
// character is the one of the picker's world; without one, or without that
// slot, it logs and changes nothing.
void ArmOtherWeaponSlot(const engine::Component& picker, size_t slot);

// Switches the character to the weapon of `type` (0 the placement gun, 2
// the other weapon); without a character it logs.
void SwitchCharacterWeapon(const engine::Component& picker, int type);

}  // namespace game
