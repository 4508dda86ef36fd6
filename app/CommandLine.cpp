#include "app/CommandLine.h"

#include <charconv>
#include <limits>

namespace app {
namespace {

ParseResult refuse(std::string error) {
    return {std::nullopt, std::move(error)};
}

// A whole number from all of `text`, within [low, high].
std::optional<long> parseWhole(std::string_view text, long low, long high) {
    long value = 0;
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
    return glm::ivec2(static_cast<int>(*width), static_cast<int>(*height));
}

}  // namespace

ParseResult parseCommandLine(const std::vector<std::string_view>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view flag = arguments[i];
        const bool takesValue = flag == "--frames" || flag == "--data-dir" || flag == "--scene" ||
                                flag == "--log-file" || flag == "--window" ||
                                flag == "--screenshot";
        if (takesValue && i + 1 >= arguments.size()) {
            return refuse(std::string(flag) + " needs a value");
        }
        if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--frames") {
            const std::string_view value = arguments[++i];
            options.frames = parseWhole(value, 0, std::numeric_limits<long>::max());
            if (!options.frames) {
                return refuse("--frames needs a whole number of frames, not \"" +
                              std::string(value) + "\"");
            }
        } else if (flag == "--data-dir") {
            options.dataDirectory = std::filesystem::path(arguments[++i]);
        } else if (flag == "--scene") {
            options.scene = std::string(arguments[++i]);
        } else if (flag == "--log-file") {
            options.logFile = std::filesystem::path(arguments[++i]);
        } else if (flag == "--window") {
            const std::string_view value = arguments[++i];
            const auto size = parseSize(value);
            if (!size) {
                return refuse("--window needs a size such as 1280x720, not \"" +
                              std::string(value) + "\"");
            }
            options.windowSize = *size;
        } else if (flag == "--fullscreen") {
            options.fullscreen = true;
        } else if (flag == "--screenshot") {
            options.screenshot = std::filesystem::path(arguments[++i]);
        } else {
            return refuse("unknown option \"" + std::string(flag) + "\"");
        }
    }
    if (options.screenshot && (!options.frames || *options.frames < 1)) {
        return refuse("--screenshot needs --frames N (at least 1): it keeps the last frame");
    }
    return {options, {}};
}

std::string usageText() {
    return "Usage: space-sandbox [OPTIONS]\n"
           "A 3D action sandbox in space.\n"
           "\n"
           "Options:\n"
           "  --help            show this text and exit\n"
           "  --headless        run with no window and no audio device\n"
           "  --window WxH      open the window at W by H pixels (default 1280x720)\n"
           "  --fullscreen      start in full screen (F11 switches)\n"
           "  --screenshot FILE write the last frame of a --frames run to FILE as a\n"
           "                    PNG; headless, it is drawn offscreen\n"
           "  --frames N        run N frames, then exit\n"
           "  --data-dir DIR    keep the settings in DIR\n"
           "                    (default: $XDG_DATA_HOME/space-sandbox, or\n"
           "                    ~/.local/share/space-sandbox)\n"
           "  --scene NAME      start in the scene NAME instead of the first one\n"
           "  --log-file FILE   append the log to FILE as well as to stderr\n";
}

}  // namespace app
