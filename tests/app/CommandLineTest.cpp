/*
 * Checks the command line parser by its results alone: a run that is accepted fills `options`, and
 * a refused one leaves it empty and gives the reason in `error`. The first tests cover accepted
 * lines, the values they yield and the defaults. A table then covers refusals, and the last test
 * holds the usage text to the list of options.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Lets a test write the arguments as a braced list, without the program's name in front. The views
// point at string literals, so they stay valid after the call.
app::ParseResult Parse(std::vector<std::string_view> arguments) {
    return app::parseCommandLine(arguments);
}

TEST(CommandLineTest, TakesEveryOptionWithItsValue) {
    const auto parsed =
        Parse({"--headless", "--window", "320x200", "--fullscreen", "--screenshot",
               "shots/last.png", "--frames", "12", "--data-dir", "data", "--scene", "Health",
               "--log-file", "logs/run.log", "--log-settings", "--gl", "es"});
    // An assertion, not an expectation, because the next line dereferences the options. The
    // parser's own reason is printed when it fails.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const app::Options& options = *parsed.options;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.windowSize, glm::ivec2(320, 200));
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.screenshot, std::filesystem::path("shots/last.png"));
    EXPECT_EQ(options.frames, 12);
    EXPECT_EQ(options.dataDirectory, std::filesystem::path("data"));
    EXPECT_EQ(options.scene, "Health");
    EXPECT_EQ(options.logFile, std::filesystem::path("logs/run.log"));
    EXPECT_TRUE(options.logSettings);
    EXPECT_EQ(options.gl, engine::GlApi::Es);
    // Needs a second parse, since an option holds one value and `--gl es` is already given above.
    EXPECT_EQ(Parse({"--gl", "desktop"}).options->gl, engine::GlApi::Desktop);
}

// A monkey plays headless; the seed takes the whole unsigned range.
TEST(CommandLineTest, AMonkeyRunHasItsSeedAndFocus) {
    // The seed is 2^64 - 1, the largest an unsigned 64-bit number can hold. The refusals below try
    // the next one up.
    const auto parsed = Parse({"--frames", "100", "--monkey", "18446744073709551615"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->monkeySeed, 18446744073709551615ULL);
    EXPECT_EQ(parsed.options->monkeyFocus, app::MonkeyFocus::Everything);
    // `--headless` was not among the arguments: the monkey run switches it on.
    EXPECT_TRUE(parsed.options->headless);

    const auto focused = Parse({"--frames", "100", "--monkey", "0", "--monkey-focus", "settings"});
    ASSERT_TRUE(focused.options) << focused.error;
    // Zero is a real seed. The seed is optional, so 0 differs from no seed, which the last line of
    // this test checks.
    EXPECT_EQ(focused.options->monkeySeed, 0u);
    EXPECT_EQ(focused.options->monkeyFocus, app::MonkeyFocus::Settings);
    EXPECT_FALSE(Parse({"--frames", "1"}).options->monkeySeed);
}

TEST(CommandLineTest, NothingGivenIsAWindowedRunAtTheDefaultSize) {
    const auto parsed = Parse({});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_FALSE(parsed.options->headless);
    // Frames, data directory and GL are optional values, so these lines check that nothing was
    // set, not that a value is zero.
    EXPECT_FALSE(parsed.options->frames);
    EXPECT_FALSE(parsed.options->dataDirectory);
    EXPECT_FALSE(parsed.options->logSettings);
    EXPECT_FALSE(parsed.options->gl) << "the system's own GL, chosen when the window opens";
    EXPECT_EQ(parsed.options->windowSize, glm::ivec2(1280, 720));
}

TEST(CommandLineTest, HelpIsAskedFor) {
    for (const std::string_view flag : {"--help", "-h"}) {
        // The flag comes after another option, so help has to be recognised anywhere on the line,
        // in its long and short form.
        const auto parsed = Parse({"--frames", "3", flag});
        ASSERT_TRUE(parsed.options) << flag;
        EXPECT_TRUE(parsed.options->help) << flag;
    }
}

// Each is refused with a reason that names what was wrong.
TEST(CommandLineTest, RefusesWhatCannotBeRun) {
    // `reasonHas` needs to be only a part of the message, so the wording around it can change
    // freely.
    struct Case {
        std::vector<std::string_view> arguments;
        std::string reasonHas;
    };
    // Some neighbours differ in a way that is easy to miss. A value that starts with a dash may be
    // taken for an option, so "-5x3" is refused as one before its size is read.
    // 18446744073709551616 is 2^64, one more than a seed can hold. Zero frames count as no frames
    // for a screenshot or a saved sandbox. Names are matched by case, so "ES" fails where "es"
    // passes.
    const std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--frames"}, "--frames"},
        {{"--data-dir", "--headless"}, "not the option \"--headless\""},
        {{"--scene", "--frames", "3"}, "not the option \"--frames\""},
        {{"--data-dir", ""}, "not empty"},
        {{"--log-file", ""}, "not empty"},
        {{"--scene", ""}, "not empty"},
        {{"--frames", "-1"}, "-1"},
        {{"--frames", "ten"}, "\"ten\""},
        {{"--frames", "5x"}, "\"5x\""},
        {{"--window", "0x720"}, "\"0x720\""},
        {{"--window", "1280"}, "\"1280\""},
        {{"--window", "1280x720x2"}, "\"1280x720x2\""},
        {{"--window", "20000x10"}, "\"20000x10\""},
        {{"--screenshot", "x.png"}, "--screenshot needs --frames"},
        {{"--screenshot", "x.png", "--frames", "0"}, "--screenshot needs --frames"},
        {{"--headless", "stray"}, "stray"},
        {{"--frames", "99999999999999999999"}, "\"99999999999999999999\""},
        {{"--window", "-5x3"}, "not the option \"-5x3\""},
        {{"--fullscreen=banana"}, "banana"},
        {{"--scene", "Game", "--scene", "Main"}, "--scene"},
        {{"--monkey", "x", "--frames", "5"}, "needs a seed"},
        {{"--monkey", "18446744073709551616", "--frames", "5"}, "\"18446744073709551616\""},
        {{"--monkey", "7"}, "--monkey needs --frames"},
        {{"--monkey", "7", "--frames", "5", "--screenshot", "x.png"}, "no --screenshot"},
        {{"--monkey-focus", "settings", "--frames", "5"}, "--monkey-focus needs --monkey"},
        {{"--save-sandbox", "x.sandbox"}, "--save-sandbox needs --frames"},
        {{"--save-sandbox", "x.sandbox", "--frames", "0"}, "--save-sandbox needs --frames"},
        {{"--load-sandbox", ""}, "not empty"},
        {{"--load-sandbox", "x.sandbox", "--scene", "Main"}, "cannot start in --scene Main"},
        {{"--monkey", "7", "--frames", "5", "--monkey-focus", "all"}, "\"all\""},
        {{"--gl", "vulkan"}, "needs \"desktop\" or \"es\", not \"vulkan\""},
        {{"--gl", "ES"}, "\"ES\""},
        {{"--gl", ""}, "not empty"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string_view argument : c.arguments) {
            // The brackets make an empty argument visible in a failure, as " []".
            shown += " [" + std::string(argument) + "]";
        }
        SCOPED_TRACE(shown);
        const auto parsed = Parse(c.arguments);
        // Expectations let the loop go on, so one wrong case does not hide those after it. The
        // trace above names the case that failed.
        EXPECT_FALSE(parsed.options);
        EXPECT_NE(parsed.error.find(c.reasonHas), std::string::npos) << parsed.error;
    }
}

// The entries are written out by hand with their value's placeholder, so a new option has to be
// added here too. Looking for "--monkey SEED" instead of "--monkey" keeps "--monkey-focus" from
// matching in its place.
TEST(CommandLineTest, UsageTextNamesEveryOptionAndItsValue) {
    const std::string usage = app::usageText();
    for (const char* entry :
         {"--help", "--headless", "--window WxH", "--fullscreen", "--gl API", "--screenshot FILE",
          "--frames N", "--data-dir DIR", "--scene NAME", "--log-file FILE", "--log-settings",
          "--monkey SEED", "--monkey-focus NAME", "--load-sandbox FILE", "--save-sandbox FILE",
          "Usage: space-sandbox"}) {
        EXPECT_NE(usage.find(entry), std::string::npos) << entry;
    }
}

}  // namespace
