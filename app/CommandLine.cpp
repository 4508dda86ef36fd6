#include "app/CommandLine.h"

#include <charconv>

namespace app {
namespace {

ParseResult refuse(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

ParseResult parseCommandLine(const std::vector<std::string_view>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view flag = arguments[i];
        const bool takesValue = flag == "--frames" || flag == "--data-dir" || flag == "--scene" ||
                                flag == "--log-file";
        if (takesValue && i + 1 >= arguments.size()) {
            return refuse(std::string(flag) + " needs a value");
        }
        if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--frames") {
            const std::string_view value = arguments[++i];
            long frames = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
            if (error != std::errc() || end != value.data() + value.size() || frames < 0) {
                return refuse("--frames needs a whole number of frames, not \"" +
                              std::string(value) + "\"");
            }
            options.frames = frames;
        } else if (flag == "--data-dir") {
            options.dataDirectory = std::filesystem::path(arguments[++i]);
        } else if (flag == "--scene") {
            options.scene = std::string(arguments[++i]);
        } else if (flag == "--log-file") {
            options.logFile = std::filesystem::path(arguments[++i]);
        } else {
            return refuse("unknown option \"" + std::string(flag) + "\"");
        }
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
           "  --frames N        run N frames, then exit\n"
           "  --data-dir DIR    keep the settings in DIR\n"
           "                    (default: $XDG_DATA_HOME/space-sandbox, or\n"
           "                    ~/.local/share/space-sandbox)\n"
           "  --scene NAME      start in the scene NAME instead of the first one\n"
           "  --log-file FILE   append the log to FILE as well as to stderr\n";
}

}  // namespace app
