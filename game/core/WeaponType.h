#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The kind of a hand weapon: what one shot does.
enum class WEAPON_TYPE : int32_t {
    GRAVY = 0,
    MAIN = 1,
    SERINGE = 2,
    WATER = 3,
    FIRE = 4,
    OTHER = 5,
};

// The member's name ("MAIN"), or "" for a value outside the enumeration.
std::string_view ToString(WEAPON_TYPE type);

}  // namespace game
