#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel : int32_t { Info, Warning, Error };

// The game's log. Several lines are part of the game's behaviour, so their
// text is written exactly as given: the time and the level show only as a
// prefix on stderr and in the log file. Safe to call from any thread.
class Log {
public:
    static void info(std::string_view line);
    static void warning(std::string_view line);
    static void error(std::string_view line);
    static void write(LogLevel level, std::string_view line);

    // Copies every line to `path` as well (appending), making its folder when
    // needed. Returns false, with a line on stderr, when the file cannot be
    // opened.
    static bool openFile(const std::filesystem::path& path);
    static void closeFile();

    // Stops stderr output (the file and captures still get every line).
    static void setQuiet(bool quiet);
};

// Collects every log line written while it lives; tests use it to check the
// game's exact log texts. Captures nest.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const;
    std::vector<std::string> texts() const;
    bool contains(std::string_view text) const;
    size_t count(std::string_view text) const;
    void clear();

private:
    friend class Log;
    void append(LogLevel level, std::string_view text);

    mutable std::vector<Line> lines_;
};

}  // namespace engine
