/*
 * Formats a float by printf's %g rules, so 12345678 gives 1.234568e+07.
 */
#include "game/core/GeneralNumber.h"

#include <cstdio>

namespace game {

std::string GeneralNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

}  // namespace game
