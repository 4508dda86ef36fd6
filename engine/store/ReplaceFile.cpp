/*
 * Replaces a file in one step: the bytes go to a sibling file, which is flushed and closed before
 * it is renamed over the target. Failures travel as text, where an empty string means the step
 * worked, and the first failure is the one returned.
 */
#include "engine/store/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Takes the error number by value, so later system calls may change errno without changing the
// message.
std::string reason(const char* step, int error) {
    return std::string(step) + ": " + std::strerror(error);
}

std::string writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return reason("cannot write", errno);
        }
        // One write may take only part of the bytes: 10 taken of 25 leaves 15 for the next round.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    // A full disk may only say so when the data is flushed.
    return ::fsync(file) == 0 ? std::string() : reason("cannot flush", errno);
}

// The rename itself lasts a power cut only once the folder is flushed too.
void flushFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

}  // namespace

std::filesystem::path asideOf(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    // Appends to the whole name, so "a/save.db" becomes "a/save.db.writing" in the same folder;
    // rename cannot cross file systems.
    aside += ".writing";
    return aside;
}

std::string replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path aside = asideOf(path);
    const int file = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) {
        return reason("cannot make the file", errno);
    }
    std::string failure = writeAll(file, bytes);
    // Closes after a failed write too, but keeps the earlier reason.
    if (::close(file) != 0 && failure.empty()) {
        failure = reason("cannot close", errno);
    }
    if (failure.empty() && ::rename(aside.c_str(), path.c_str()) != 0) {
        failure = reason("cannot replace the file", errno);
    }
    if (!failure.empty()) {
        ::unlink(aside.c_str());
        return failure;
    }
    flushFolder(path.parent_path());
    return {};
}

}  // namespace engine
