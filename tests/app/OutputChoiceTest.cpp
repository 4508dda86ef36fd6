/*
 * Checks how app::chooseOutput settles on a window, offscreen drawing, a headless run or no run at
 * all, given the options and the display variables. Tests steer it through DISPLAY, while the
 * fixture keeps WAYLAND_DISPLAY unset, and they read its explanation from captured log lines.
 * Environment and SDL video state belong to the whole process, so the helpers here undo their
 * changes when a scope or test ends.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/OutputChoice.h"
#include "engine/core/Log.h"
#include "tests/support/VirtualDisplay.h"

namespace {

// A display number no server listens on.
constexpr const char* kDeadDisplay = ":6173";

// Sets (or, given none, removes) an environment variable while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // The old value is copied because the pointer from getenv may go stale once setenv
            // changes the variable.
            old_ = old;
        }
        // A null value removes the variable, which is not the same as setting it to an empty
        // string.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    // A copy would restore the old value a second time, possibly over a newer one, so copying is
    // ruled out.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // The name is kept as a bare pointer and used again in the destructor, so it must outlive the
    // object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

class OutputChoiceTest : public ::testing::Test {
protected:
    // Stops SDL's video so that a display opened in one test cannot answer for the next.
    ~OutputChoiceTest() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // The one log line the choice wrote.
    std::string OnlyLine() const {
        const auto lines = log.texts();
        // Any count but one gives a text such as "(0 lines)", which fails the comparisons below
        // and tells why.
        return lines.size() == 1 ? lines.front() : "(" + std::to_string(lines.size()) + " lines)";
    }

    // With this variable left set, a Wayland session on the tester's machine could supply a
    // display where a test expects none.
    ScopedVariable noWayland_{"WAYLAND_DISPLAY", nullptr};
    engine::LogCapture log;
};

app::Options With(bool headless, std::optional<long> frames, bool screenshot) {
    app::Options options;
    options.headless = headless;
    options.frames = frames;
    if (screenshot) {
        options.screenshot = "last.png";
    }
    return options;
}

TEST_F(OutputChoiceTest, HeadlessNeverLooksForADisplay) {
    // The dead display is a tripwire: trying to open it would log a line, so the empty log at the
    // end shows it was left alone.
    const ScopedVariable display("DISPLAY", kDeadDisplay);
    EXPECT_EQ(app::chooseOutput(With(true, std::nullopt, false)), app::Output::Headless);
    EXPECT_EQ(app::chooseOutput(With(true, 3, true)), app::Output::Offscreen);
    EXPECT_TRUE(log.texts().empty()) << OnlyLine();
}

// A run with no end needs someone to watch it: with no display it is refused
// at once, naming the display, rather than running on invisibly.
TEST_F(OutputChoiceTest, ADisplayThatCannotBeHadIsSaidSo) {
    struct Case {
        const char* display;
        app::Options options;
        // None means that the run is refused.
        std::optional<app::Output> output;
        std::string lineStart;
        std::string lineEnd;
    };
    // Only the two ends of the line are compared, as the bracketed cause between them is not fixed
    // here. Without a display, three frames run headless, and asking for a screenshot as well
    // turns that into drawing offscreen.
    const Case cases[] = {
        {kDeadDisplay, With(false, std::nullopt, false), std::nullopt,
         "cannot open the display :6173 (",
         "): the game needs a window (--headless runs without one)"},
        {kDeadDisplay, With(false, 3, false), app::Output::Headless,
         "cannot open the display :6173 (", "): running headless"},
        {kDeadDisplay, With(false, 3, true), app::Output::Offscreen,
         "cannot open the display :6173 (", "): drawing offscreen"},
        {nullptr, With(false, std::nullopt, false), std::nullopt,
         "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)",
         ": the game needs a window (--headless runs without one)"},
        {nullptr, With(false, 3, false), app::Output::Headless, "there is no display (",
         "): running headless"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.display ? c.display : "no DISPLAY") + ", frames " +
                     (c.options.frames ? "given" : "not given") +
                     (c.options.screenshot ? ", a screenshot" : ""));
        // The cases share one capture, and OnlyLine needs this case's line alone.
        log.clear();
        const ScopedVariable display("DISPLAY", c.display);
        EXPECT_EQ(app::chooseOutput(c.options), c.output);
        const std::string line = OnlyLine();
        EXPECT_TRUE(line.starts_with(c.lineStart)) << line;
        EXPECT_TRUE(line.ends_with(c.lineEnd)) << line;
    }
}

TEST_F(OutputChoiceTest, ADisplayThatAnswersGetsTheWindow) {
    const testing_support::VirtualDisplay& display = testing_support::VirtualDisplay::shared();
    ASSERT_TRUE(display.running()) << display.error();
    const ScopedVariable named("DISPLAY", display.name().c_str());
    EXPECT_EQ(app::chooseOutput(With(false, std::nullopt, false)), app::Output::Window);
    // A limited run with a screenshot still gets the window: offscreen is the fallback for when no
    // display answers.
    EXPECT_EQ(app::chooseOutput(With(false, 3, true)), app::Output::Window);
    EXPECT_TRUE(log.texts().empty()) << OnlyLine();
}

}  // namespace
