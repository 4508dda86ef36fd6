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

// Samples every 2000 frames: the scene, objects and memory from functions of
// the sample's number, each taken as its scene opens unless `opening` says
// otherwise.
template <class Scene, class Objects, class Memory>
std::vector<Sample> Make(int count, Scene scene, Objects objects, Memory kib,
                         bool (*opening)(int) = [](int) { return true; }) {
    std::vector<Sample> samples;
    for (int i = 0; i < count; ++i) {
        samples.push_back({2000 * (i + 1), scene(i), static_cast<size_t>(objects(i)),
                           static_cast<size_t>(kib(i)), opening(i)});
    }
    return samples;
}

TEST(GrowthCheckTest, JudgesTheLastQuarterAgainstTheSettledOne) {
    const auto game = [](int) { return std::string("Game"); };
    const auto fresh = [](int) { return 1950; };
    const auto memory = [](int) { return 480'000; };
    // Units piled up and erased again: the peaks swing, the fresh scene stays.
    const auto playing = [](int i) { return i % 4 == 0 ? 1950 : 1950 + 150 * (i % 4) + 10 * i; };
    const std::vector<Series> cases = {
        {"steady play", Make(40, game, fresh, memory), false, "no growth"},
        {"too short to judge",
         Make(
             7, game, [](int i) { return 100 * (i + 1) * (i + 1); }, memory),
         false, "not judged: a run of 14000 frames"},
        {"units pile up and go", Make(40, game, playing, memory), false,
         "floors from 1950 to 1950 live objects in Game"},
        // The menu's few objects and the play scene's many, by turns.
        {"menu and play by turns",
         Make(
             40, [](int i) { return std::string(i % 3 == 0 ? "Main" : "Game"); },
             [](int i) { return i % 3 == 0 ? 160 : 1950; }, memory),
         false, "160 to 160 live objects in Main"},
        // The menu only early on: nothing to compare it with at the end.
        {"a scene left for good",
         Make(
             40, [](int i) { return std::string(i < 15 ? "Main" : "Game"); },
             [](int i) { return i < 15 ? 160 : 1950; }, memory),
         false, "no growth: floors from 1950 to 1950 live objects in Game"},
        // Pools, the quarantine and the allocator fill up during warm-up.
        {"warm-up fills up",
         Make(
             40, game, [](int i) { return i < 10 ? 200 * i : 1950; },
             [](int i) { return i < 10 ? 100'000 + 40'000 * i : 480'000; }),
         false, "no growth"},
        {"a leak of objects",
         Make(
             40, game, [](int i) { return 1950 + 80 * i; }, memory),
         true, "live objects in Game (at most"},
        {"a leak of memory", Make(40, game, fresh, [](int i) { return 480'000 + 20'000 * i; }),
         true, "KiB resident (at most"},
        // One long stay in the play scene, placing units and never erasing
        // them: they go with the scene, which opened as it always does.
        {"units placed through one long stay",
         Make(
             40, game, [](int i) { return i < 20 && i % 3 == 0 ? 1950 : 1950 + 40 * i; }, memory,
             [](int i) { return i < 20 && i % 3 == 0; }),
         false, "no growth"},
        // Objects that outlive their scene lift the count the next one opens with.
        {"objects that outlive their scene",
         Make(
             40, game, [](int i) { return i % 4 == 0 ? 1950 + 60 * i : 2500 + 60 * i; }, memory,
             [](int i) { return i % 4 == 0; }),
         true, "live objects in Game (at most"},
        {"a leak under the piling units",
         Make(
             40, game, [&](int i) { return playing(i) + 60 * i; }, memory),
         true, "grew without bound"},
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
