#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Puts `bytes` in the file at `path` so that a reader, or the file after a
// crash or a power cut, holds either the old content or all of the new: it
// is written aside, flushed to the disk, then renamed over the old one.
// Returns "" once done, else the system's reason, and then the old file is
// as it was and nothing is left aside.
std::string replaceFile(const std::filesystem::path& path, std::string_view bytes);

// The name a file is written under before it replaces `path`; a stop in
// the middle of a write leaves it, and the next write of `path` takes it over.
std::filesystem::path asideOf(const std::filesystem::path& path);

}  // namespace engine
