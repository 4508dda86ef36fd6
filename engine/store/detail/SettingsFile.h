#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

// The settings file as it lies in its folder: the rights this process has to
// it, and the files SQLite keeps beside it (-wal and -shm).
namespace engine::settings_file {

// True when something, even a dangling link, sits at `path`.
bool occupied(const std::filesystem::path& path);

// Renames `file` and its companions to an unused "<file>.corrupt-<UTC time>"
// name; the new name of `file`, or nothing with `error` set. The companions
// move too because SQLite would otherwise replay an old write-ahead log into
// the fresh file.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::error_code& error);

// Why this process may read `file` but not write it, or nothing when it may
// write it or there is no file yet. SQLite creates its companions beside the
// file, so a folder that may not be written holds the file back too. The
// check is the kernel's, with the process's effective rights.
std::optional<std::string> whyReadOnly(const std::filesystem::path& file);

// How a read-only connection treats a write-ahead log beside the file.
enum class LeftoverLog {
    // Read it when there is one: it holds the last changes before a crash.
    Read,
    // Read the file alone, as it was at the last checkpoint. A log needs a
    // -shm file beside it, which a read-only folder cannot take.
    Ignore,
};

// A URI that opens `file` for reading only. With no log to read, SQLite is
// told the file cannot change ("immutable"), so that it needs no -shm file,
// which it could not create in a read-only folder and would leave behind in
// a writable one.
std::string readOnlyUri(const std::filesystem::path& file, LeftoverLog log);

}  // namespace engine::settings_file
