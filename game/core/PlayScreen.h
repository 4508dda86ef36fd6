#pragma once

#include <cstdint>

namespace game {

// The play screen's on-screen control sets, indexed in the hub's `controls`.
enum class GAME_CONTROLS : int32_t { CHARACTER = 0, SHIP = 1, TURRET = 2, NONE = 3 };

// The play screen's popups, indexed in the hub's `popups`.
enum class GAME_POPUPS : int32_t { SETTING = 0, SANDBOX = 1, DEATH = 2, NONE = 3 };

}  // namespace game
