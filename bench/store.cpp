// A settings write through KeyValueStore against the cheapest write SQLite
// offers for the same job: one prepared upsert with the same pragmas on the
// same file. The store should cost at most 1.2 times the raw upsert; main
// prints the ratio of the two medians after the usual table.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/Main.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreName = "storeSetInt";
constexpr const char* kRawName = "rawUpsert";
constexpr double kGoalRatio = 1.2;

const fs::path& benchFolder() {
    static const fs::path folder =
        fs::temp_directory_path() / ("space-sandbox-bench-store-" + std::to_string(getpid()));
    return folder;
}

fs::path benchFile() {
    return benchFolder() / "settings.db";
}

// Both sides cycle through the same keys, so after the first lap every write
// replaces a row, as changing a setting does.
const std::array<std::string, 64>& benchKeys() {
    static const std::array<std::string, 64> keys = [] {
        std::array<std::string, 64> names;
        for (size_t i = 0; i < names.size(); ++i) {
            names[i] = "setting." + std::to_string(i);
        }
        return names;
    }();
    return keys;
}

void storeSetInt(benchmark::State& state) {
    engine::KeyValueStore store(benchFile());
    const auto& keys = benchKeys();
    int32_t value = 0;
    size_t next = 0;
    for (auto _ : state) {
        store.setInt(keys[next], ++value);
        next = (next + 1) % keys.size();
    }
}

void rawUpsert(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    if (sqlite3_open_v2(benchFile().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr,
                     nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db,
                           "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                           "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
    }
    const auto& keys = benchKeys();
    int32_t value = 0;
    size_t next = 0;
    for (auto _ : state) {
        const std::string& key = keys[next];
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, ++value);
        if (sqlite3_step(upsert) != SQLITE_DONE) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
        sqlite3_reset(upsert);
        next = (next + 1) % keys.size();
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

BENCHMARK(storeSetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(rawUpsert)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The console table, plus the median time of each benchmark for the ratio.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own reporter does.
    MedianReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                !run.error_occurred) {
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

    std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
    // Repetitions of the two sides take turns, so a drift in the machine's
    // speed or the file's state does not land on one side only; the ratio
    // needs at least two of each.
    if (!bench::initialize(
            argc, argv,
            {"--benchmark_enable_random_interleaving=true", "--benchmark_repetitions=9"})) {
        return 1;
    }

    fs::create_directories(benchFolder());
    // Creates the table the raw side writes to.
    { engine::KeyValueStore store(benchFile()); }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fs::remove_all(benchFolder());

    const auto store = reporter.medians.find(kStoreName);
    const auto raw = reporter.medians.find(kRawName);
    if (store == reporter.medians.end() || raw == reporter.medians.end()) {
        engine::Log::info("no ratio: run both benchmarks with at least two repetitions");
        return 0;
    }
    const double ratio = store->second / raw->second;
    char line[160];
    std::snprintf(line, sizeof line,
                  "store setInt %.2f us, raw upsert %.2f us (medians): ratio %.3f, goal at most "
                  "%.2f: %s",
                  store->second, raw->second, ratio, kGoalRatio,
                  ratio <= kGoalRatio ? "met" : "MISSED");
    engine::Log::info(line);
    return 0;
}
