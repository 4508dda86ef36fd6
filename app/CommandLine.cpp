/*
 * Turns the arguments of a run into Options, or into the reason they are refused. Validators check
 * the form of single values while CLI11 parses; flags, paths and the frame count go straight into
 * Options, while the window size, GL API, seed and focus wait as text in OptionTexts. applyTexts
 * converts those texts once parsing has succeeded, relying on the validators having accepted them.
 * Last come the rules that tie several options together. The usage text is built from the same
 * option descriptions, so it follows whatever the parser accepts.
 */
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
    // Checking `end` refuses trailing text: "12px" parses as 12 but stops at the "p". Empty text
    // and numbers too large for an int come back as an error, so `value` is compared only after a
    // good parse.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// "WxH", each side 1 to 16384 pixels.
std::optional<glm::ivec2> parseSize(std::string_view text) {
    // Splits at the first "x": "1280x720" gives 1280 and 720. In "1x2x3" the second part is "2x3",
    // which parseWhole refuses.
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
        // CLI11 takes an empty string from a validator as accepted and any other as the error. An
        // empty value must not pass, because applyTexts reads an empty text as an option that was
        // not given.
        if (value.empty()) {
            return std::string("needs a value that is not empty");
        }
        // A lone "-" passes, but "-5" is refused like "--headless" would be.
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
        // 0 passes here; the options that need a last frame ask for at least 1 in
        // parseCommandLine.
        return error == std::errc() && end == value.data() + value.size() && frames >= 0
                   ? std::string()
                   : "needs a whole number of frames, not \"" + value + "\"";
    },
    "", "frame count");

const CLI::Validator kSeed(
    [](const std::string& value) {
        uint64_t seed = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
        // For an unsigned type from_chars takes no minus sign, so "-1" is refused rather than
        // wrapped round, and 18446744073709551616 fails as out of range.
        return error == std::errc() && end == value.data() + value.size()
                   ? std::string()
                   : "needs a seed, a whole number from 0 to 18446744073709551615, not \"" + value +
                         "\"";
    },
    "", "seed");

const CLI::Validator kFocus(
    [](const std::string& value) {
        return monkeyFocusNamed(value)
                   ? std::string()
                   : "needs \"everything\" or \"settings\", not \"" + value + "\"";
    },
    "", "focus");

const CLI::Validator kWindowSize(
    [](const std::string& value) {
        return parseSize(value) ? std::string()
                                : "needs a size such as 1280x720, not \"" + value + "\"";
    },
    "", "window size");

const CLI::Validator kGlApi(
    [](const std::string& value) {
        return engine::glApiNamed(value) ? std::string()
                                         : "needs \"desktop\" or \"es\", not \"" + value + "\"";
    },
    "", "GL API");

// The texts of options that are turned into values after parsing.
struct OptionTexts {
    // Each text stays empty when its option is not given.
    std::string window;
    std::string gl;
    std::string monkeySeed;
    std::string monkeyFocus;
};

// The options of a run, bound to `options`, or to `texts` where the value
// is made after parsing.
void describeOptions(CLI::App& cli, Options& options, OptionTexts& texts) {
    // The help flag makes the parse throw CallForHelp, which parseCommandLine catches.
    cli.set_help_flag("-h,--help", "show this text and exit");
    // The options are bound by reference, so `options` and `texts` must outlive the use of `cli`.
    cli.add_flag("--headless", options.headless, "run with no window and no audio device");
    // The default in this help text is written by hand and must be kept equal to
    // Options::windowSize.
    cli.add_option("--window", texts.window, "open the window at W by H pixels (default 1280x720)")
        ->type_name("WxH")
        ->check(kGiven)
        ->check(kWindowSize);
    cli.add_flag("--fullscreen", options.fullscreen, "start in full screen (F11 switches)");
    cli.add_option("--gl", texts.gl,
                   "draw with desktop OpenGL 3.3 (desktop) or OpenGL ES\n"
                   "3.0 (es); by default desktop where the system has\n"
                   "it, else es")
        ->type_name("API")
        ->check(kGiven)
        ->check(kGlApi);
    cli.add_option("--screenshot", options.screenshot,
                   "write the last frame of a --frames run to FILE as a\n"
                   "PNG; with no window, it is drawn offscreen")
        ->type_name("FILE")
        ->check(kGiven);
    cli.add_option("--load-sandbox", options.loadSandbox,
                   "open the play scene with the sandbox saved in FILE")
        ->type_name("FILE")
        ->check(kGiven);
    cli.add_option("--save-sandbox", options.saveSandbox,
                   "write the play scene's sandbox to FILE at the end of a\n"
                   "--frames run; a run that ends elsewhere writes nothing\n"
                   "and exits 1")
        ->type_name("FILE")
        ->check(kGiven);
    // This needs no kGiven: kFrameCount already refuses an empty text and an option's name.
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
    cli.add_option("--monkey", texts.monkeySeed,
                   "play the --frames run headless with a random player\n"
                   "whose dice are seeded by SEED (the same seed plays\n"
                   "the same game); it exits 1 when the live objects or\n"
                   "the memory grew without bound")
        ->type_name("SEED")
        ->check(kGiven)
        ->check(kSeed);
    cli.add_option("--monkey-focus", texts.monkeyFocus,
                   "what the --monkey player keeps to: everything (the\n"
                   "default) or settings (what writes the settings)")
        ->type_name("NAME")
        ->check(kGiven)
        ->check(kFocus);
}

// Turns the texts of `texts` into values of `options`; an error, or empty.
std::string applyTexts(const OptionTexts& texts, Options& options) {
    if (!texts.window.empty()) {
        // kWindowSize accepted this text through the same parseSize, so there is a value to
        // dereference. The focus below relies on kFocus in the same way.
        options.windowSize = *parseSize(texts.window);
    }
    if (!texts.gl.empty()) {
        options.gl = engine::glApiNamed(texts.gl);
    }
    if (!texts.monkeyFocus.empty()) {
        // Without a seed there is no monkey to focus, so the option is refused rather than
        // ignored.
        if (texts.monkeySeed.empty()) {
            return "--monkey-focus needs --monkey SEED";
        }
        options.monkeyFocus = *monkeyFocusNamed(texts.monkeyFocus);
    }
    // The text is tested, not the number, so "--monkey 0" is a monkey run with seed 0.
    if (texts.monkeySeed.empty()) {
        return {};
    }
    // runMonkey dereferences options.frames without a test and relies on this check.
    if (!options.frames) {
        return "--monkey needs --frames N: it plays a run with an end";
    }
    // runGame returns from a monkey run before it opens a window, so the picture would never be
    // written.
    if (options.screenshot) {
        return "--monkey plays headless, so it takes no --screenshot";
    }
    uint64_t seed = 0;
    // The result needs no check, since kSeed has already parsed the whole text.
    std::from_chars(texts.monkeySeed.data(), texts.monkeySeed.data() + texts.monkeySeed.size(),
                    seed);
    options.monkeySeed = seed;
    options.headless = true;
    return {};
}

}  // namespace

// `arguments` must leave out the program's name, which would be parsed as an argument. In the
// result `options` is set exactly when the line is accepted.
ParseResult parseCommandLine(const std::vector<std::string_view>& arguments) {
    Options options;
    OptionTexts texts;
    CLI::App cli{std::string(kDescription), "space-sandbox"};
    describeOptions(cli, options, texts);
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // A fresh Options keeps out whatever was already bound. CallForHelp derives from
        // ParseError, so its handler has to come first or help would be reported as an error.
        Options help;
        help.help = true;
        return {help, {}};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, error.what()};
    }
    // An error can leave `options` half converted, so it is dropped.
    if (const std::string error = applyTexts(texts, options); !error.empty()) {
        return {std::nullopt, error};
    }
    // "--frames 0" passed its validator but has no last frame to keep.
    if (options.screenshot && (!options.frames || *options.frames < 1)) {
        return {std::nullopt,
                "--screenshot needs --frames N (at least 1): it keeps the last frame"};
    }
    if (options.saveSandbox && (!options.frames || *options.frames < 1)) {
        return {std::nullopt,
                "--save-sandbox needs --frames N (at least 1): it keeps the sandbox at the end"};
    }
    // firstScene picks "Game" for a sandbox whatever --scene says, so another name would be
    // silently overruled; "--scene Game" agrees and passes. Unknown names are not caught here:
    // runGame logs them and starts in the first scene.
    if (options.loadSandbox && options.scene && *options.scene != "Game") {
        return {
            std::nullopt,
            "--load-sandbox opens the play scene, so it cannot start in --scene " + *options.scene};
    }
    return {options, {}};
}

// Nothing is parsed here; the two locals exist only because describeOptions needs something to
// bind to.
std::string usageText() {
    Options options;
    OptionTexts texts;
    CLI::App cli{std::string(kDescription), "space-sandbox"};
    describeOptions(cli, options, texts);
    return cli.help();
}

}  // namespace app
