#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/monkey/GrowthCheck.h"

namespace {

using Sample = app::GrowthCheck::Sample;

struct Series {
    const char* name;
    std::vector<Sample> samples;
    bool grows;
    // A part of the verdict's line.
    std::string says;
};

// Samples every 2000 frames: objects from `objects(i)`, memory from `kib(i)`.
template <class Objects, class Memory>
std::vector<Sample> Make(int count, Objects objects, Memory kib) {
    std::vector<Sample> samples;
    for (int i = 0; i < count; ++i) {
        samples.push_back(
            {2000 * (i + 1), static_cast<size_t>(objects(i)), static_cast<size_t>(kib(i))});
    }
    return samples;
}

TEST(GrowthCheckTest, JudgesTheLastQuarterAgainstTheSettledOne) {
    const auto flat = [](int) { return 2000; };
    const auto memory = [](int) { return 480'000; };
    const std::vector<Series> cases = {
        {"steady play", Make(40, flat, memory), false, "no growth"},
        {"too short to judge",
         Make(
             7, [](int i) { return 100 * (i + 1) * (i + 1); }, memory),
         false, "not judged: 7 samples"},
        // The menu's few objects and the play scene's many, by turns.
        {"menu and play by turns",
         Make(
             40, [](int i) { return i % 3 == 0 ? 160 : 2000; }, memory),
         false, "no growth"},
        // Pools and the allocator fill up during warm-up, then stay.
        {"warm-up fills up",
         Make(
             40, [](int i) { return i < 10 ? 200 * i : 2000; },
             [](int i) { return i < 10 ? 100'000 + 40'000 * i : 480'000; }),
         false, "no growth"},
        {"a leak of objects",
         Make(
             40, [](int i) { return 2000 + 80 * i; }, memory),
         true, "live objects grew"},
        {"a leak of memory", Make(40, flat, [](int i) { return 480'000 + 20'000 * i; }), true,
         "resident memory grew"},
        {"both leak",
         Make(
             40, [](int i) { return 2000 + 80 * i; }, [](int i) { return 480'000 + 20'000 * i; }),
         true, "live objects grew from a peak of"},
        // One fight more in the last quarter than ever before: within the slack.
        {"a bigger fight at the end",
         Make(
             40, [](int i) { return i == 38 ? 2300 : 2000; }, memory),
         false, "no growth"},
    };
    for (const Series& series : cases) {
        SCOPED_TRACE(series.name);
        app::GrowthCheck check;
        for (const Sample& sample : series.samples) {
            check.add(sample);
        }
        const app::GrowthCheck::Verdict verdict = check.verdict();
        EXPECT_EQ(verdict.grew, series.grows) << verdict.message;
        EXPECT_NE(verdict.message.find(series.says), std::string::npos) << verdict.message;
    }
}

}  // namespace
