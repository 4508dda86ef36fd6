#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/sandbox/SandboxSnapshot.h"

namespace game {

// A sandbox as it is kept on disk: the sandbox and what a list of them
// shows. The format is written down in docs/sandbox-file.md.
struct SandboxFile {
    SandboxSnapshot sandbox;
    // Given by the player; empty until renamed. One line of text.
    std::string name;
    // When it was saved, in seconds since 1970 (UTC).
    int64_t savedAt = 0;
};

// What reading a sandbox file gives.
struct SandboxReading {
    // None when the file was refused.
    std::optional<SandboxFile> file;
    // Objects of kinds this build does not know, left out.
    int32_t skipped = 0;
    // Why the file was refused: which fault, and what was found.
    std::string error;
};

// The newest version of the format, the one written.
inline constexpr int32_t kSandboxFileVersion = 1;
// Larger files are refused unread (some 40,000 objects).
inline constexpr size_t kSandboxFileMostBytes = 8u << 20;

std::string EncodeSandbox(const SandboxFile& file);
// `body` behind the header of `version` that fits it: its length and checksum.
std::string SealSandbox(std::string_view body, int32_t version = kSandboxFileVersion);
SandboxReading DecodeSandbox(std::string_view bytes);

// Writes aside, then replaces: "" once written, else the reason, and then
// the file at `path` is as it was.
std::string WriteSandboxFile(const std::filesystem::path& path, const SandboxFile& file);
SandboxReading ReadSandboxFile(const std::filesystem::path& path);

}  // namespace game
