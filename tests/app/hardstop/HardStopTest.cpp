// The real game, killed at random moments while a seeded monkey works the
// controls that write settings (the settings popup, the test panel's clear
// and reload, the picker's unlocks), and two copies of it doing so on the
// same settings at once. Each run logs its settings changes
// (--log-settings), so the check knows what the game had been told was
// saved before it died.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/app/hardstop/ExpectedSettings.h"
#include "tests/app/hardstop/GameProcess.h"
#include "tests/app/hardstop/SettingsFile.h"
#include "tests/support/TemporaryDirectory.h"

namespace hardstop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The kill cycles are split into shares that run side by side, each on a
// data folder of its own and with seeds far apart.
constexpr int kShares = 10;
constexpr uint64_t kSeedsPerShare = 1'000'000;
// Cycles of one share; SANDBOX_HARD_STOP_CYCLES asks for more (100 makes 1,000 in all).
constexpr int kDefaultCyclesPerShare = 20;
// Kills land anywhere from the launch to this long after it: through the
// start-up, the advisory, the menu, the loading of the play scene and play.
constexpr auto kLatestKill = 6000ms;
// A run that is to be killed is given more frames than it can play by then.
constexpr const char* kFramesUntilKilled = "1000000";
// Long enough for a sanitizer build on a busy machine.
constexpr auto kRunTimeout = 120s;

int cyclesPerShare() {
    const char* asked = std::getenv("SANDBOX_HARD_STOP_CYCLES");
    const int cycles = asked != nullptr ? std::atoi(asked) : 0;
    return cycles > 0 ? cycles : kDefaultCyclesPerShare;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where in the game a killed run was, from the last of the game's own
// lines that mark it: the first scene's start, the menu's and the play
// scene's screens (as told to the host), the loader's start, and the reset
// of the free erases with which every play scene begins.
enum class Phase { StartUp, Advisory, Menu, Loading, Play, Count };
constexpr std::array<const char*, static_cast<size_t>(Phase::Count)> kPhaseNames = {
    "start-up", "advisory", "menu", "loading", "play"};

Phase phaseOf(const std::string& log) {
    size_t end = log.size();
    while (end > 0) {
        const size_t begin = log.rfind('\n', end - 1);
        const size_t from = begin == std::string::npos ? 0 : begin + 1;
        const std::string_view line = std::string_view(log).substr(from, end - from);
        if (line.ends_with("changeState1")) {
            return Phase::Menu;
        }
        if (line.find("changeState") != std::string_view::npos ||
            line.ends_with("settings: writing 'EraseCount' = 1")) {
            return Phase::Play;
        }
        if (line.find("LoadScene: ") != std::string_view::npos) {
            return Phase::Loading;
        }
        if (line.ends_with("Constant Start")) {
            return Phase::Advisory;
        }
        end = begin == std::string::npos ? 0 : begin;
    }
    return Phase::StartUp;
}

// A data folder of its own with the settings the runs on it were told of.
class DataFolder {
public:
    DataFolder() : data_(folder_.path() / "data") {}

    const fs::path& data() const { return data_; }
    fs::path settingsFile() const { return data_ / "settings.db"; }
    fs::path file(const std::string& name) const { return folder_.path() / name; }

    // The options of a run on this folder that logs to `log`.
    std::vector<std::string> runOptions(const fs::path& log) const {
        return {"--headless", "--data-dir", data_.string(),
                "--log-file", log.string(), "--log-settings"};
    }

private:
    testing_support::TemporaryDirectory folder_;
    fs::path data_;
};

// What the settings file holds, once SQLite finds nothing wrong with it and
// the game's store opens it as it is (nothing moved aside, nothing logged).
StoredSettings expectSound(const fs::path& file) {
    const SettingsFile found = readSettingsFile(file);
    EXPECT_EQ(found.integrity, "ok");
    const engine::LogCapture log;
    { const engine::KeyValueStore store(file); }
    EXPECT_EQ(log.texts(), std::vector<std::string>()) << "opening the settings file";
    return found.entries;
}

// A monkey with `seed` that keeps to the controls that write settings.
void addSettingsPlayer(std::vector<std::string>& options, uint64_t seed) {
    options.insert(options.end(), {"--monkey", std::to_string(seed), "--monkey-focus", "settings"});
}

// Checks that the settings file is sound and every key holds a value it
// may; `expected` then starts from what the file holds.
void expectFileHolds(const fs::path& file, ExpectedSettings& expected) {
    const StoredSettings stored = expectSound(file);
    const std::vector<std::string> wrong = expected.mismatches(stored);
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
    expected.settle(stored);
}

// A short run after a kill: the game starts on what the kill left and ends cleanly.
void expectStartsAgain(const DataFolder& folder, ExpectedSettings& expected) {
    const fs::path log = folder.file("again.log");
    fs::remove(log);
    std::vector<std::string> options = folder.runOptions(log);
    options.insert(options.end(), {"--frames", "5"});
    GameProcess game(options, folder.file("again.out"));
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.waitForExit(kRunTimeout), 0) << readText(folder.file("again.out"));
    expected.follow(readText(log));
    expectFileHolds(folder.settingsFile(), expected);
}

class HardStopTest : public ::testing::TestWithParam<int> {};

TEST_P(HardStopTest, SettingsSurviveKillsAtRandomMoments) {
    engine::Log::setQuiet(true);
    const DataFolder folder;
    ExpectedSettings expected;
    std::array<int, kPhaseNames.size()> killedIn{};
    int finishedFirst = 0;
    const int cycles = cyclesPerShare();
    int cycle = 0;
    for (; cycle < cycles && !HasFailure(); ++cycle) {
        const uint64_t seed = static_cast<uint64_t>(GetParam()) * kSeedsPerShare + cycle;
        SCOPED_TRACE("cycle " + std::to_string(cycle) + ", seed " + std::to_string(seed));
        std::mt19937_64 random(seed);
        const auto killAfter = std::chrono::milliseconds(
            std::uniform_int_distribution<long>(0, kLatestKill.count())(random));

        const fs::path log = folder.file("killed.log");
        fs::remove(log);
        std::vector<std::string> options = folder.runOptions(log);
        options.insert(options.end(), {"--frames", kFramesUntilKilled});
        addSettingsPlayer(options, seed);
        {
            GameProcess game(options, folder.file("killed.out"));
            ASSERT_TRUE(game.started());
            const std::optional<int> exited = game.waitForExit(killAfter);
            if (exited) {
                EXPECT_EQ(exited, 0) << readText(folder.file("killed.out"));
                ++finishedFirst;
            } else if (game.killHard()) {
                ++killedIn[static_cast<size_t>(phaseOf(readText(log)))];
            }
            EXPECT_FALSE(game.signal() && game.signal() != SIGKILL)
                << "the game died of signal " << *game.signal();
        }
        expected.follow(readText(log));
        expectFileHolds(folder.settingsFile(), expected);
        expectStartsAgain(folder, expected);
    }
    std::string spread;
    for (size_t phase = 0; phase < kPhaseNames.size(); ++phase) {
        spread += std::string(", ") + kPhaseNames[phase] + " " + std::to_string(killedIn[phase]);
    }
    std::cout << cycle << " cycles" << spread << ", finished before the kill " << finishedFirst
              << "; " << expected.savedCount() << " saved changes checked\n";
    engine::Log::setQuiet(false);
}

INSTANTIATE_TEST_SUITE_P(Shares, HardStopTest, ::testing::Range(0, kShares));

// Two copies of the game at once on one data folder, both changing settings
// for a while: both end cleanly, and each one's last saved values are in the
// file unless the other copy overwrote them.
TEST(SharedDataFolderTest, TwoCopiesSaveTheirSettingsInOneFile) {
    constexpr const char* kFrames = "3000";
    engine::Log::setQuiet(true);
    const DataFolder folder;
    std::array<ExpectedSettings, 2> expected;
    {
        std::vector<std::unique_ptr<GameProcess>> copies;
        for (int copy = 0; copy < 2; ++copy) {
            std::vector<std::string> options =
                folder.runOptions(folder.file("copy" + std::to_string(copy) + ".log"));
            options.insert(options.end(), {"--frames", kFrames});
            addSettingsPlayer(options, kSeedsPerShare * kShares + copy);
            copies.push_back(std::make_unique<GameProcess>(
                options, folder.file("copy" + std::to_string(copy) + ".out")));
            ASSERT_TRUE(copies.back()->started());
        }
        for (int copy = 0; copy < 2; ++copy) {
            EXPECT_EQ(copies[copy]->waitForExit(kRunTimeout), 0)
                << "copy " << copy << ": "
                << readText(folder.file("copy" + std::to_string(copy) + ".out"));
        }
    }
    for (int copy = 0; copy < 2; ++copy) {
        const std::string log = readText(folder.file("copy" + std::to_string(copy) + ".log"));
        EXPECT_EQ(log.find("could not be saved"), std::string::npos) << "copy " << copy;
        expected[copy].follow(log);
        EXPECT_GT(expected[copy].savedCount(), 0) << "copy " << copy << " saved nothing";
    }
    const StoredSettings stored = expectSound(folder.settingsFile());
    for (int copy = 0; copy < 2; ++copy) {
        ExpectedSettings mine = expected[copy];
        mine.allowAlso(expected[1 - copy]);
        EXPECT_EQ(mine.mismatches(stored), std::vector<std::string>()) << "copy " << copy;
    }
    engine::Log::setQuiet(false);
}

}  // namespace
}  // namespace hardstop
