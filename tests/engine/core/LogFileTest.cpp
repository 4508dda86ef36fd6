/*
 * Logs to a file that refuses writes and counts, in the captured stderr text, how often the error
 * and each log line appear.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "tests/support/FullDevice.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    // Moves on by one character, so overlapping matches count too: "aa" occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A log file on a full disk: the loss is said once on stderr, and every
// line still reaches stderr.
TEST(LogFileTest, AFileThatCannotBeWrittenIsSaidOnceAndStderrKeepsTheLog) {
    const testing_support::TemporaryDirectory folder;
    std::string whyNot;
    const auto full = testing_support::makeFullDevice(folder.path(), whyNot);
    if (!full) {
        GTEST_SKIP() << whyNot;
    }
    // Opening succeeds even on a full device; the failure shows only when a line is written.
    ASSERT_TRUE(engine::Log::openFile(*full));
    ::testing::internal::CaptureStderr();
    engine::Log::info("first line");
    engine::Log::info("second line");
    const std::string shown = ::testing::internal::GetCapturedStderr();
    // Closed while the temporary folder still exists, and before later tests log anything.
    engine::Log::closeFile();

    EXPECT_EQ(occurrences(shown, "error: cannot write the log file " + full->string() +
                                     ": No space left on device; the log goes on to stderr only"),
              1u)
        << shown;
    EXPECT_EQ(occurrences(shown, "first line"), 1u) << shown;
    EXPECT_EQ(occurrences(shown, "second line"), 1u) << shown;
}

}  // namespace
