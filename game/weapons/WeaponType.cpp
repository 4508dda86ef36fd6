/*
 * Gives the same empty text for every weapon type passed.
 */
#include "game/weapons/WeaponType.h"

namespace game {

std::string_view ToString(WEAPON_TYPE) {
    return {};
}

}  // namespace game
