#pragma once

#include <cstdint>
#include <string>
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

// One entry of a kind, "ENEMIES_2": the stored key of its unlock and its
// name in log lines.
std::string EntryName(ITEM_TYPE type, int32_t index);

}  // namespace game
