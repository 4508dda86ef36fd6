// The real game killed at seeded moments around its save of a sandbox slot
// (a --save-sandbox run writing into the data folder's sandboxes/): after
// every kill each slot reads, and the one being saved holds either what it
// held before or all of what was being saved.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "engine/store/ReplaceFile.h"
#include "game/sandbox/SandboxFile.h"
#include "game/sandbox/SandboxSlots.h"
#include "tests/app/hardstop/GameProcess.h"
#include "tests/support/TemporaryDirectory.h"

namespace hardstop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kCycles = 24;
// Enough units that writing them takes a while to be killed in.
constexpr int kUnits = 1000;
constexpr auto kRunTimeout = 120s;
// The kills fall within this many times the time a run takes from putting
// the sandbox in place to having saved it, so that some come after the save
// however loaded the machine is.
constexpr double kReachPastTheSave = 1.5;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A sandbox of `units` paper targets on the plaza, each with `health`: the
// cycles tell their saves apart by it.
game::SandboxFile Targets(float health) {
    game::SandboxFile file;
    file.sandbox.character.position = {5.0f, 0.01f, 0.0f};
    file.sandbox.character.fuel = 10.0f;
    for (int i = 0; i < kUnits; ++i) {
        file.sandbox.objects.push_back(
            {.type = game::ITEM_TYPE::PAPER,
             .index = 0,
             .position = {-20.0f + 1.2f * static_cast<float>(i % 40), 0.0f,
                          4.0f + 1.2f * static_cast<float>(i / 40)},
             .side = game::ITEM_TYPE::PAPER,
             .health = health});
    }
    return file;
}

// Starts a run that loads `source` and saves it over `slot`, and returns
// once the run has put the sandbox in place (or ended, or timed out).
std::unique_ptr<GameProcess> StartSaving(const fs::path& data, const fs::path& source,
                                         const fs::path& slot, const fs::path& output) {
    auto game = std::make_unique<GameProcess>(
        std::vector<std::string>{"--headless", "--frames", "2", "--data-dir", data.string(),
                                 "--load-sandbox", source.string(), "--save-sandbox",
                                 slot.string()},
        output);
    const auto giveUp = std::chrono::steady_clock::now() + kRunTimeout;
    while (game->started() && game->running() &&
           readText(output).find("sandbox loaded from") == std::string::npos &&
           std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(1ms);
    }
    return game;
}

// The health all targets of a slot have: which save it holds.
float HealthOf(const game::SandboxFile& file) {
    return file.sandbox.objects.empty() ? -1.0f : file.sandbox.objects.front().health;
}

TEST(SandboxSaveStopTest, AKillAtAnyMomentOfSavingLeavesEverySlotLoadableAsBeforeOrAfter) {
    testing_support::TemporaryDirectory folder;
    game::SandboxSlots slots(folder.path() / "data" / "sandboxes");
    // Two slots the runs leave alone, and the one they save over.
    ASSERT_EQ(slots.Save(Targets(1.0f).sandbox, 1000).error, "");
    ASSERT_EQ(slots.Save(Targets(2.0f).sandbox, 2000).error, "");
    const std::string saved = slots.Save(Targets(3.0f).sandbox, 3000).id;
    const fs::path slot = slots.folder() / (saved + ".sandbox");

    // One run left to finish: how long saving takes on this machine now.
    const fs::path output = folder.path() / "run.out";
    const fs::path source = folder.path() / "source.sandbox";
    ASSERT_EQ(game::WriteSandboxFile(source, Targets(3.0f)), "");
    std::chrono::milliseconds saving{};
    {
        const fs::file_time_type written = fs::last_write_time(slot);
        const auto game = StartSaving(folder.path() / "data", source, slot, output);
        ASSERT_TRUE(game->started());
        const auto loaded = std::chrono::steady_clock::now();
        while (fs::last_write_time(slot) == written && game->running()) {
            std::this_thread::sleep_for(1ms);
        }
        saving = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - loaded);
        ASSERT_EQ(game->waitForExit(kRunTimeout), 0) << readText(output);
        ASSERT_NE(fs::last_write_time(slot), written) << "the run saved nothing";
    }
    const int longestDelayMs =
        static_cast<int>(static_cast<double>(saving.count()) * kReachPastTheSave);

    std::mt19937 dice(23);
    int before = 0;
    int after = 0;
    // Kills that came while the new file was being written aside.
    int midway = 0;
    float held = 3.0f;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        const float health = 10.0f + static_cast<float>(cycle);
        ASSERT_EQ(game::WriteSandboxFile(source, Targets(health)), "");
        {
            const auto game = StartSaving(folder.path() / "data", source, slot, output);
            ASSERT_TRUE(game->started());
            std::this_thread::sleep_for(std::chrono::milliseconds(
                std::uniform_int_distribution<int>(0, longestDelayMs)(dice)));
            game->killHard();
        }
        midway += fs::exists(engine::asideOf(slot)) ? 1 : 0;
        for (const game::SlotEntry& entry : slots.List()) {
            EXPECT_EQ(entry.error, "") << entry.id;
        }
        ASSERT_EQ(slots.List().size(), 3u);
        const game::SandboxReading reading = slots.Load(saved);
        ASSERT_TRUE(reading.file) << reading.error;
        ASSERT_EQ(reading.file->sandbox.objects.size(), static_cast<size_t>(kUnits));
        const float now = HealthOf(*reading.file);
        EXPECT_TRUE(now == held || now == health) << "holds the targets of health " << now;
        ++(now == health ? after : before);
        held = now;
    }
    EXPECT_FLOAT_EQ(HealthOf(*slots.Load(slots.List().back().id).file), 1.0f);
    std::cout << "saving took " << saving.count()
              << " ms; kills before the save was done: " << before << " (" << midway
              << " while it was written), after: " << after << "\n";
    // The seeded delays reach past the save: some kills come after it.
    EXPECT_GT(after, 0);
    EXPECT_GT(before, 0);
}

}  // namespace
}  // namespace hardstop
