/*
 * Sends each log line to stderr unless quiet, to the log file if one is open, and to the live
 * captures, all under one mutex. info(), warning() and error() lead to write(), which puts time
 * and level before the first two outputs and hands captures the bare text. Captures join the
 * shared list when built and leave it when destroyed. Their readers lock the same mutex, so lines
 * can be read while other threads log.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

struct LogState {
    // Guards the fields below and also the lines held by each capture.
    std::mutex mutex;
    std::ofstream file;
    std::filesystem::path filePath;
    bool quiet = false;
    std::vector<LogCapture*> captures;
};

LogState& state() {
    // Built on first use, which C++ makes thread-safe, so logging also works during the static
    // initialisation of other files.
    static LogState instance;
    return instance;
}

std::string_view prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        case LogLevel::Info:
            break;
    }
    return "";
}

// The local time to the millisecond, as in "2026-12-23 18:55:01.123 ".
std::string timeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto milliseconds =
        duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    std::tm local{};
    // localtime() may share one static buffer between threads, and this runs before write() takes
    // the mutex.
    localtime_r(&seconds, &local);
    char text[40];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + length, sizeof text - length, ".%03d ",
                  static_cast<int>(milliseconds.count()));
    return text;
}

}  // namespace

void Log::info(std::string_view line) {
    write(LogLevel::Info, line);
}
void Log::warning(std::string_view line) {
    write(LogLevel::Warning, line);
}
void Log::error(std::string_view line) {
    write(LogLevel::Error, line);
}

void Log::write(LogLevel level, std::string_view line) {
    LogState& s = state();
    const std::string stamp = timeStamp();
    std::lock_guard lock(s.mutex);
    if (!s.quiet) {
        std::cerr << stamp << prefix(level) << line << '\n';
    }
    if (s.file.is_open()) {
        s.file << stamp << prefix(level) << line << '\n';
        // Flushing each line hands it to the system before a possible crash and makes a failed
        // write show up here, with its own line.
        s.file.flush();
        if (!s.file) {
            // Said once, where it can still be read: lines lost unseen would
            // leave a log that looks complete.
            const int reason = errno;
            // Closing could change errno, so the reason is saved first. With the file closed,
            // later lines skip this branch until openFile() opens one again.
            s.file.close();
            std::cerr << stamp << "error: cannot write the log file " << s.filePath.string()
                      << ": " << std::generic_category().message(reason)
                      << "; the log goes on to stderr only\n";
        }
    }
    for (LogCapture* capture : s.captures) {
        capture->append(level, line);
    }
}

bool Log::openFile(const std::filesystem::path& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // The old file is closed before anything can fail, so a false return leaves no log file open.
    // Closing a stream that has none sets its fail bit, hence the clear().
    s.file.close();
    s.file.clear();
    if (path.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) {
            // Written straight to stderr, because Log::error() would wait for the mutex already
            // held here.
            std::cerr << "error: cannot make the folder of the log file " << path.string() << ": "
                      << error.message() << '\n';
            return false;
        }
    }
    s.filePath = path;
    s.file.open(path, std::ios::app);
    if (!s.file.is_open()) {
        std::cerr << "error: cannot open the log file " << path.string() << ": "
                  << std::generic_category().message(errno) << '\n';
        return false;
    }
    return true;
}

void Log::closeFile() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.file.close();
}

void Log::setQuiet(bool quiet) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

LogCapture::LogCapture() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // The list keeps this object's address, which is why captures cannot be copied.
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& s = state();
    // Waits for a write() in progress, so no thread is still appending to this capture when its
    // lines are destroyed.
    std::lock_guard lock(s.mutex);
    std::erase(s.captures, this);
}

void LogCapture::append(LogLevel level, std::string_view text) {
    // Takes no lock, as write() already holds the mutex and locking it twice on one thread would
    // deadlock.
    lines_.push_back({level, std::string(text)});
}

std::vector<LogCapture::Line> LogCapture::lines() const {
    std::lock_guard lock(state().mutex);
    // The copy is made before the lock is released, so the caller's list stays fixed while logging
    // goes on.
    return lines_;
}

std::vector<std::string> LogCapture::texts() const {
    std::lock_guard lock(state().mutex);
    std::vector<std::string> result;
    result.reserve(lines_.size());
    for (const Line& line : lines_) {
        result.push_back(line.text);
    }
    return result;
}

bool LogCapture::contains(std::string_view text) const {
    // Leaves the locking to count(), for the same reason as append().
    return count(text) > 0;
}

size_t LogCapture::count(std::string_view text) const {
    std::lock_guard lock(state().mutex);
    // Matches whole lines, not parts: "saved" does not count a line "game saved".
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(),
                                             [&](const Line& line) { return line.text == text; }));
}

void LogCapture::clear() {
    std::lock_guard lock(state().mutex);
    lines_.clear();
}

}  // namespace engine
