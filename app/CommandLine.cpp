#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace app {
namespace {

constexpr std::string_view kDescription = "A 3D action sandbox in space.";

// A whole number from all of `text`, within [low, high].
std::optional<int> parseWhole(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// "WxH", each side 1 to 16384 pixels.
std::optional<glm::ivec2> parseSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = parseWhole(text.substr(0, x), 1, 16384);
    const auto height = parseWhole(text.substr(x + 1), 1, 16384);
    if (!width || !height) {
        return std::nullopt;
    }
    return glm::ivec2(*width, *height);
}

// A value must be given: the parser takes whatever follows an option, even
// the next option, so that is refused here.
const CLI::Validator kGiven(
    [](const std::string& value) {
        if (value.empty()) {
            return std::string("needs a value that is not empty");
        }
        if (value.size() > 1 && value.front() == '-') {
            return "needs a value, not the option \"" + value + "\"";
        }
        return std::string();
    },
    "", "given");

const CLI::Validator kFrameCount(
    [](const std::string& value) {
        long frames = 0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), frames);
        return error == std::errc() && end == value.data() + value.size() && frames >= 0
                   ? std::string()
                   : "needs a whole number of frames, not \"" + value + "\"";
    },
    "", "frame count");

const CLI::Validator kWindowSize(
    [](const std::string& value) {
        return parseSize(value) ? std::string()
                                : "needs a size such as 1280x720, not \"" + value + "\"";
    },
    "", "window size");

// The options of a run, bound to `options`; `window` takes the text of --window.
void describeOptions(CLI::App& cli, Options& options, std::string& window) {
    cli.set_help_flag("-h,--help", "show this text and exit");
    cli.add_flag("--headless", options.headless, "run with no window and no audio device");
    cli.add_option("--window", window, "open the window at W by H pixels (default 1280x720)")
        ->type_name("WxH")
        ->check(kGiven)
        ->check(kWindowSize);
    cli.add_flag("--fullscreen", options.fullscreen, "start in full screen (F11 switches)");
    cli.add_option("--screenshot", options.screenshot,
                   "write the last frame of a --frames run to FILE as a\n"
                   "PNG; with no window, it is drawn offscreen")
        ->type_name("FILE")
        ->check(kGiven);
    cli.add_option("--frames", options.frames,
                   "run N frames, then exit; with no display, they run\n"
                   "headless (or offscreen, for --screenshot)")
        ->type_name("N")
        ->check(kFrameCount);
    cli.add_option("--data-dir", options.dataDirectory,
                   "keep the settings in DIR\n"
                   "(default: $XDG_DATA_HOME/space-sandbox, or\n"
                   "~/.local/share/space-sandbox)")
        ->type_name("DIR")
        ->check(kGiven);
    cli.add_option("--scene", options.scene, "start in the scene NAME instead of the first one")
        ->type_name("NAME")
        ->check(kGiven);
    cli.add_option("--log-file", options.logFile, "append the log to FILE as well as to stderr")
        ->type_name("FILE")
        ->check(kGiven);
    cli.add_flag("--log-settings", options.logSettings,
                 "log each settings change when it is made and again\n"
                 "once it is saved in the settings file");
}

}  // namespace

ParseResult parseCommandLine(const std::vector<std::string_view>& arguments) {
    Options options;
    std::string window;
    CLI::App cli{std::string(kDescription), "space-sandbox"};
    describeOptions(cli, options, window);
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        Options help;
        help.help = true;
        return {help, {}};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, error.what()};
    }
    if (!window.empty()) {
        options.windowSize = *parseSize(window);
    }
    if (options.screenshot && (!options.frames || *options.frames < 1)) {
        return {std::nullopt,
                "--screenshot needs --frames N (at least 1): it keeps the last frame"};
    }
    return {options, {}};
}

std::string usageText() {
    Options options;
    std::string window;
    CLI::App cli{std::string(kDescription), "space-sandbox"};
    describeOptions(cli, options, window);
    return cli.help();
}

}  // namespace app
