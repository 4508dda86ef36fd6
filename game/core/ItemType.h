#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The kind of a placeable thing. Member names also form stored keys and log lines.
enum class ITEM_TYPE : int32_t {
    PAPER = 0,
    ENEMIES = 1,
    ALLIES = 2,
    SHIPS = 3,
    CONSTRUCTION = 4,
    SYRINGES = 5,
    OTHERS = 6,
};

// The member's name ("PAPER"), or "" for a value outside the enumeration.
std::string_view ToString(ITEM_TYPE type);

}  // namespace game
