/*
 * Asks the system what may be done with the settings file, renames it out of the way, and builds
 * the URI for reading it. The functions share no state and look at the disk afresh on each call.
 * Failures come back as return values or error codes.
 */
#include "engine/store/detail/SettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace engine::settings_file {
namespace {

namespace fs = std::filesystem;

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

std::string systemReason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

}  // namespace

bool occupied(const fs::path& path) {
    std::error_code ignored;
    // The link itself is examined, not its target. A check that fails for another reason than
    // absence also counts as occupied, so moveAside() avoids that name.
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

std::optional<fs::path> moveAside(const fs::path& file, std::error_code& error) {
    const fs::path base = withSuffix(file, ".corrupt-" + utcStamp());
    fs::path aside = base;
    // Two moves within the same second share a stamp: the second gets "-2", the third "-3".
    for (int n = 2; occupied(aside); ++n) {
        aside = withSuffix(base, "-" + std::to_string(n));
    }
    fs::rename(file, aside, error);
    if (error) {
        return std::nullopt;
    }
    // Each companion's suffix goes after the complete new name, because SQLite looks for a log
    // under the database's name plus "-wal".
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from = withSuffix(file, companion);
        if (occupied(from)) {
            fs::rename(from, withSuffix(aside, companion), error);
            if (error) {
                return std::nullopt;
            }
        }
    }
    return aside;
}

std::optional<std::string> whyReadOnly(const fs::path& file) {
    if (faccessat(AT_FDCWD, file.c_str(), F_OK, AT_EACCESS) != 0) {
        return std::nullopt;
    }
    if (faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
        return "the file cannot be written: " + systemReason(errno);
    }
    // A bare file name has an empty parent path, so the current folder is checked instead.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return "its folder cannot be written: " + systemReason(errno);
    }
    return std::nullopt;
}

std::string readOnlyUri(const fs::path& file, LeftoverLog log) {
    std::error_code ignored;
    const fs::path absolute = fs::absolute(file, ignored);
    std::string uri = "file://";
    for (const char c : (absolute.empty() ? file : absolute).string()) {
        // These characters would start the query, the fragment or an escape in a URI: "a?b"
        // becomes "a%3Fb".
        if (c == '?' || c == '#' || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    const bool readsLog = log == LeftoverLog::Read && occupied(withSuffix(file, "-wal"));
    return uri + (readsLog ? "?mode=ro" : "?mode=ro&immutable=1");
}

}  // namespace engine::settings_file
