#pragma once

#include <string>

namespace game {

// A number as labels show it: up to 7 significant digits, no trailing zeros
// (0.5, 1, 100, 87.5, -10).
std::string GeneralNumber(float value);

}  // namespace game
