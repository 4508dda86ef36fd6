// The real game, killed at seeded moments in each of its phases while a
// seeded monkey works the controls that write settings (the settings popup,
// the test panel's clear and reload, the picker's unlocks), and two copies
// of it doing so on the same settings at once. Each run logs its settings
// changes (--log-settings), so the check knows what the game had been told
// was saved before it died.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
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
// Cycles of one share, one kill aimed at each phase; SANDBOX_HARD_STOP_CYCLES
// asks for more (100 makes 1,000 in all).
constexpr int kDefaultCyclesPerShare = 5;
// Cycles a share may add for a phase that its aimed kills missed.
constexpr int kSpareCycles = 10;
// A run that is to be killed is given more frames than it can play by then.
constexpr const char* kFramesUntilKilled = "1000000";
// Long enough for a sanitizer build on a busy machine.
constexpr auto kRunTimeout = 120s;
// How long a run may take to show the phase a kill is aimed at; it is
// killed where it is then.
constexpr auto kPhaseWait = 30s;
// How often the log of a run to be killed is read.
constexpr auto kPoll = 1ms;

int cyclesPerShare() {
    const char* asked = std::getenv("SANDBOX_HARD_STOP_CYCLES");
    const int cycles = asked != nullptr ? std::atoi(asked) : 0;
    return cycles > 0 ? cycles : kDefaultCyclesPerShare;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where in the game a run was, from the last of the game's own lines that
// mark it: the first scene's start, the menu's and the play scene's screens
// (as told to the host), the loader's start, and the reset of the free
// erases with which every play scene begins.
enum class Phase { StartUp, Advisory, Menu, Loading, Play, Count };
constexpr size_t kPhaseCount = static_cast<size_t>(Phase::Count);
constexpr std::array<const char*, kPhaseCount> kPhaseNames = {"start-up", "advisory", "menu",
                                                              "loading", "play"};

// The phase after the log's `line` in a run that was in `phase` before it.
// The menu's screens are its main view (1) and the map selection (5); a
// settings view (4) shows in the menu and in play alike.
Phase phaseAfter(Phase phase, std::string_view line) {
    if (line.ends_with("changeState1") || line.ends_with("changeState5")) {
        return Phase::Menu;
    }
    if (line.ends_with("changeState4")) {
        return phase;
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
    return phase;
}

// A run's log read as the game writes it, and the phase its lines show.
class PhaseWatch {
public:
    explicit PhaseWatch(fs::path log) : log_(std::move(log)) {}

    // Reads the whole lines written since the last look; the phase they leave.
    Phase update() {
        std::ifstream in(log_, std::ios::binary);
        in.seekg(read_);
        const std::string fresh{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        size_t from = 0;
        for (size_t end = fresh.find('\n'); end != std::string::npos;
             from = end + 1, end = fresh.find('\n', from)) {
            phase_ = phaseAfter(phase_, std::string_view(fresh).substr(from, end - from));
        }
        read_ += static_cast<std::streamoff>(from);
        return phase_;
    }

private:
    fs::path log_;
    std::streamoff read_ = 0;
    Phase phase_ = Phase::StartUp;
};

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

// How a kill is aimed at a phase: the scene the run starts in, the longest
// time that the run may spend in the phase before it (counted from the
// launch for the start-up), and whether the phase comes back. The loader and
// play alternate while the monkey reloads, and the time is summed over their
// turns; the others come once, and a run that left one before its moment is
// killed at once. Each time is well inside what its phase lasts in a
// sanitizer build. A monkey that starts in the advisory goes to play through
// the test panel at once, so a run aimed at the menu starts there.
struct Aim {
    const char* scene;
    std::chrono::milliseconds latest;
    bool comesBack;
};
constexpr std::array<Aim, kPhaseCount> kAims = {{
    {nullptr, 600ms, false},  // the start-up lasts 1.2 to 2.9 s
    {nullptr, 15ms, false},   // the advisory, 20 to 400 ms until the monkey reloads
    {"Main", 5ms, false},     // the menu, 10 to 80 ms until it reloads
    {nullptr, 300ms, true},   // a loading, 90 to 150 ms
    {nullptr, 2000ms, true},  // play, 30 to 420 ms between loadings
}};

// Kills the game once its log (`watch`) has shown the phase `aimed` for
// `delay`, at a moment it shows it; at once when the phase is left for
// good, and where it is when the phase has not come within kPhaseWait.
// False when the game ended first.
bool killInPhase(GameProcess& game, PhaseWatch& watch, Phase aimed,
                 std::chrono::milliseconds delay) {
    using Clock = std::chrono::steady_clock;
    const Aim& aim = kAims[static_cast<size_t>(aimed)];
    const Clock::time_point launched = Clock::now();
    Clock::time_point looked = launched;
    Clock::duration spent{};
    bool seen = false;
    while (game.running()) {
        const Clock::time_point now = Clock::now();
        const bool inPhase = watch.update() == aimed;
        if (inPhase) {
            spent += now - looked;
            seen = true;
        }
        const bool leftForGood = seen && !inPhase && !aim.comesBack;
        if ((inPhase && spent >= delay) || leftForGood || now - launched >= kPhaseWait) {
            return game.killHard();
        }
        looked = now;
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

class HardStopTest : public ::testing::TestWithParam<int> {};

// Each kill is aimed at the phase with the fewest kills so far, at a seeded
// moment inside it, so that every share kills the game in every phase.
TEST_P(HardStopTest, SettingsSurviveKillsAtRandomMoments) {
    engine::Log::setQuiet(true);
    const DataFolder folder;
    ExpectedSettings expected;
    std::array<int, kPhaseCount> killedIn{};
    int finishedFirst = 0;
    int landedElsewhere = 0;
    const int cycles = cyclesPerShare();
    const auto everyPhaseKilled = [&] { return std::ranges::find(killedIn, 0) == killedIn.end(); };
    int cycle = 0;
    for (;
         (cycle < cycles || !everyPhaseKilled()) && cycle < cycles + kSpareCycles && !HasFailure();
         ++cycle) {
        const auto aimed =
            static_cast<Phase>(std::ranges::min_element(killedIn) - killedIn.begin());
        const Aim& aim = kAims[static_cast<size_t>(aimed)];
        const uint64_t seed = static_cast<uint64_t>(GetParam()) * kSeedsPerShare + cycle;
        SCOPED_TRACE("cycle " + std::to_string(cycle) + ", seed " + std::to_string(seed) +
                     ", aimed at the " + kPhaseNames[static_cast<size_t>(aimed)]);
        std::mt19937_64 random(seed);
        const auto delay = std::chrono::milliseconds(
            std::uniform_int_distribution<long>(0, aim.latest.count())(random));

        const fs::path log = folder.file("killed.log");
        fs::remove(log);
        std::vector<std::string> options = folder.runOptions(log);
        options.insert(options.end(), {"--frames", kFramesUntilKilled});
        if (aim.scene != nullptr) {
            options.insert(options.end(), {"--scene", aim.scene});
        }
        addSettingsPlayer(options, seed);
        {
            GameProcess game(options, folder.file("killed.out"));
            ASSERT_TRUE(game.started());
            PhaseWatch watch(log);
            if (killInPhase(game, watch, aimed, delay)) {
                const Phase landed = watch.update();
                ++killedIn[static_cast<size_t>(landed)];
                landedElsewhere += landed != aimed ? 1 : 0;
            } else {
                EXPECT_EQ(game.waitForExit(0ms), 0) << readText(folder.file("killed.out"));
                ++finishedFirst;
            }
            EXPECT_FALSE(game.signal() && game.signal() != SIGKILL)
                << "the game died of signal " << *game.signal();
        }
        expected.follow(readText(log));
        expectFileHolds(folder.settingsFile(), expected);
        expectStartsAgain(folder, expected);
    }
    const bool failedBefore = HasFailure();
    std::string spread;
    for (size_t phase = 0; phase < kPhaseCount; ++phase) {
        spread += std::string(", ") + kPhaseNames[phase] + " " + std::to_string(killedIn[phase]);
        EXPECT_TRUE(failedBefore || killedIn[phase] > 0)
            << "no kill landed in the " << kPhaseNames[phase] << " in " << cycle << " cycles";
    }
    std::cout << cycle << " cycles" << spread << " (" << landedElsewhere
              << " away from their aim), finished before the kill " << finishedFirst << "; "
              << expected.savedCount() << " saved changes checked\n";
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
