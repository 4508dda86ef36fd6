/*
 * Matches the name exactly, case included; other text, an empty name among it, gives nullopt.
 */
#include "app/monkey/MonkeyFocus.h"

namespace app {

std::optional<MonkeyFocus> monkeyFocusNamed(std::string_view name) {
    if (name == "everything") {
        return MonkeyFocus::Everything;
    }
    if (name == "settings") {
        return MonkeyFocus::Settings;
    }
    return std::nullopt;
}

}  // namespace app
