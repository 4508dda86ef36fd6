#pragma once

#include <string_view>

namespace game {

// The tags the game's rules go by.
namespace Tag {

// The player's character.
inline constexpr std::string_view Player = "Player";
// The enemy side's units, paper targets among them: what the player's
// bullets and the beam hurt.
inline constexpr std::string_view Enemy = "Enemy";
// The allied units.
inline constexpr std::string_view Allies = "Allies";
// The only ground a unit may be placed on.
inline constexpr std::string_view Concrete = "Concrete";

}  // namespace Tag

}  // namespace game
