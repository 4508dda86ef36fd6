#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Name of the settings store's file inside the data folder.
inline constexpr std::string_view kSettingsFileName = "settings.db";

// The folder the game keeps its data in, created if missing: `override` (the
// --data-dir flag) when given, else space-sandbox under $XDG_DATA_HOME when
// that is an absolute path, else under $HOME/.local/share. When the folder
// cannot be created this logs and still returns it, and the stores opened in
// it fall back to memory.
std::filesystem::path resolveDataDirectory(const std::optional<std::filesystem::path>& override);

}  // namespace engine
