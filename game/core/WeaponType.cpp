/*
 * Turns a weapon kind into its enumerator's name with one switch.
 */
#include "game/core/WeaponType.h"

namespace game {

std::string_view ToString(WEAPON_TYPE type) {
    switch (type) {
        case WEAPON_TYPE::GRAVY:
            return "GRAVY";
        case WEAPON_TYPE::MAIN:
            return "MAIN";
        case WEAPON_TYPE::SERINGE:
            return "SERINGE";
        case WEAPON_TYPE::WATER:
            return "WATER";
        case WEAPON_TYPE::FIRE:
            return "FIRE";
        case WEAPON_TYPE::OTHER:
            return "OTHER";
    }
    // Reached by a number cast to the type that matches no enumerator, such as 6.
    return "";
}

}  // namespace game
