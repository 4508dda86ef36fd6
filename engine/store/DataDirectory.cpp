/*
 * Picks the folder for the game's data and tries to create it. The choice falls through from the
 * caller's override to the environment and then the account's home, and a failure is logged, not
 * returned, so callers get a path either way.
 */
#include "engine/store/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGameFolder = "space-sandbox";

// An absolute path from the environment variable `name`, if it holds one.
std::optional<fs::path> absoluteFromEnvironment(const char* name) {
    // Unset, empty and relative values all count as absent, so an empty XDG_DATA_HOME falls
    // through to the home folder.
    const char* value = std::getenv(name);
    if (value == nullptr || !fs::path(value).is_absolute()) {
        return std::nullopt;
    }
    return fs::path(value);
}

// $HOME, or the account's home folder when a bare environment lacks it.
fs::path homeDirectory() {
    if (std::optional<fs::path> home = absoluteFromEnvironment("HOME")) {
        return *home;
    }
    if (const passwd* account = getpwuid(getuid());
        account != nullptr && account->pw_dir != nullptr) {
        return account->pw_dir;
    }
    Log::error("cannot find the home folder; keeping game data under the current folder");
    // Appending to an empty path gives a relative one, .local/share/space-sandbox, which resolves
    // against the current folder.
    return {};
}

fs::path chooseDataDirectory(const std::optional<fs::path>& override) {
    // Taken as given: no game folder is appended, and it may be relative.
    if (override) {
        return *override;
    }
    if (std::optional<fs::path> dataHome = absoluteFromEnvironment("XDG_DATA_HOME")) {
        return *dataHome / kGameFolder;
    }
    return homeDirectory() / ".local" / "share" / kGameFolder;
}

}  // namespace

fs::path resolveDataDirectory(const std::optional<fs::path>& override) {
    fs::path directory = chooseDataDirectory(override);
    std::error_code error;
    // With an error code this overload reports file system failures without throwing, and a folder
    // that already exists is no error.
    fs::create_directories(directory, error);
    if (error) {
        Log::error("cannot create the data folder " + directory.string() + " (" + error.message() +
                   "); settings will not be kept");
    }
    return directory;
}

}  // namespace engine
