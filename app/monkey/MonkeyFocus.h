#pragma once

#include <optional>
#include <string_view>

namespace app {

// What the monkey keeps to.
enum class MonkeyFocus {
    // Every control and key of the game, except the ones that quit it.
    Everything,
    // What writes the settings store, and the way to it: the settings
    // popups of the menu and the play scene, the picker, the test panel's
    // clear-data and reload, the language and log-off buttons.
    Settings,
};

// The focus named on the command line ("everything", "settings").
std::optional<MonkeyFocus> monkeyFocusNamed(std::string_view name);

}  // namespace app
