#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/monkey/MonkeyFocus.h"
#include "engine/render/GlApi.h"

namespace app {

// What the command line asks of a run.
struct Options {
    bool help = false;
    bool headless = false;
    std::optional<long> frames;
    std::optional<std::filesystem::path> dataDirectory;
    std::optional<std::string> scene;
    std::optional<std::filesystem::path> logFile;
    // Logs each settings change as it is taken and once it is saved.
    bool logSettings = false;
    // The window's size in pixels (also the size of an offscreen picture).
    glm::ivec2 windowSize{1280, 720};
    bool fullscreen = false;
    // The OpenGL to draw with (--gl); none: desktop GL where there is one,
    // else OpenGL ES.
    std::optional<engine::GlApi> gl;
    // Where to write the last frame of a --frames run as a PNG.
    std::optional<std::filesystem::path> screenshot;
    // A sandbox file the play scene opens with (--load-sandbox).
    std::optional<std::filesystem::path> loadSandbox;
    // Where the sandbox of the play scene goes at the end of a --frames run.
    std::optional<std::filesystem::path> saveSandbox;
    // The seed of a headless player that plays the run (--monkey).
    std::optional<uint64_t> monkeySeed;
    MonkeyFocus monkeyFocus = MonkeyFocus::Everything;
};

// Options, or the reason the command line was refused.
struct ParseResult {
    std::optional<Options> options;
    std::string error;
};

ParseResult parseCommandLine(const std::vector<std::string_view>& arguments);
std::string usageText();

}  // namespace app
