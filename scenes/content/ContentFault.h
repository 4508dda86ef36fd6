#pragma once

#include <cstdint>
#include <string>

namespace scenes {

// Why a content file was refused: the file, the line (from 1; 0 for the
// whole file) and the reason.
struct ContentFault {
    std::string file;
    int64_t line = 0;
    std::string reason;

    // "content/units.toml:12: unknown key \"colour\"", as the log and the screen show it.
    std::string text() const {
        return file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + reason;
    }
};

}  // namespace scenes
