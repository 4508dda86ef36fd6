/*
 * Maps item kinds to fixed names and joins a name with an index, so SHIPS and 0 give "SHIPS_0".
 */
#include "game/core/ItemType.h"

namespace game {

std::string_view ToString(ITEM_TYPE type) {
    switch (type) {
        case ITEM_TYPE::PAPER:
            return "PAPER";
        case ITEM_TYPE::ENEMIES:
            return "ENEMIES";
        case ITEM_TYPE::ALLIES:
            return "ALLIES";
        case ITEM_TYPE::SHIPS:
            return "SHIPS";
        case ITEM_TYPE::CONSTRUCTION:
            return "CONSTRUCTION";
        case ITEM_TYPE::SYRINGES:
            return "SYRINGES";
        case ITEM_TYPE::OTHERS:
            return "OTHERS";
    }
    return "";
}

std::string EntryName(ITEM_TYPE type, int32_t index) {
    // A kind outside the enumeration has an empty name, so index 2 would give "_2".
    return std::string(ToString(type)) + "_" + std::to_string(index);
}

}  // namespace game
