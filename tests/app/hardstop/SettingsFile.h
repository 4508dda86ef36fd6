#pragma once

#include <filesystem>
#include <string>

#include "tests/app/hardstop/ExpectedSettings.h"

namespace hardstop {

// What a settings file holds, read with a connection of the test's own.
struct SettingsFile {
    // SQLite's full check: "ok", its report, or why the file would not open.
    std::string integrity;
    // Every entry; none when the game was stopped before it made its table.
    StoredSettings entries;
};

// A file the game had not made yet is empty, and sound.
SettingsFile readSettingsFile(const std::filesystem::path& file);

}  // namespace hardstop
