#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// What the command line asks of a run.
struct Options {
    bool help = false;
    bool headless = false;
    std::optional<long> frames;
    std::optional<std::filesystem::path> dataDirectory;
    std::optional<std::string> scene;
    std::optional<std::filesystem::path> logFile;
};

// Options, or the reason the command line was refused.
struct ParseResult {
    std::optional<Options> options;
    std::string error;
};

ParseResult parseCommandLine(const std::vector<std::string_view>& arguments);
std::string usageText();

}  // namespace app
