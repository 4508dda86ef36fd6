#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/StoreFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using TwoCopiesTest = StoreFolderTest;

constexpr int kWritesPerCopy = 150;

std::string keyOf(int copy, int write) {
    return "copy " + std::to_string(copy) + " write " + std::to_string(write);
}

// Half the writes are integers and half are strings, so both paths contend.
void writeAll(KeyValueStore& store, int copy) {
    for (int write = 0; write < kWritesPerCopy; ++write) {
        if (write % 2 == 0) {
            store.setInt(keyOf(copy, write), write);
        } else {
            store.setString(keyOf(copy, write), "value " + std::to_string(write));
        }
    }
}

void expectAllWritten(const KeyValueStore& store, int copy) {
    int missing = 0;
    for (int write = 0; write < kWritesPerCopy; ++write) {
        const bool found = write % 2 == 0 ? store.getInt(keyOf(copy, write), -1) == write
                                          : store.getString(keyOf(copy, write)) ==
                                                "value " + std::to_string(write);
        missing += found ? 0 : 1;
    }
    EXPECT_EQ(missing, 0) << "of copy " << copy << "'s " << kWritesPerCopy << " writes";
}

// Two copies of the game, each in a process of its own, forked before the
// test opens the file itself: an open SQLite connection must not cross a
// fork. Once started, each opens the settings file, writes its share and exits.
class TwoCopies {
public:
    explicit TwoCopies(const fs::path& file) {
        EXPECT_EQ(pipe(start_), 0);
        for (int copy = 0; copy < 2; ++copy) {
            const pid_t pid = fork();
            if (pid == 0) {
                run(file, copy);
            }
            EXPECT_GT(pid, 0) << "fork failed";
            pids_.push_back(pid);
        }
        close(start_[0]);
    }
    // After a failed check, still lets no copy outlive the test.
    ~TwoCopies() {
        start();
        for (const pid_t pid : pids_) {
            if (pid > 0) {
                waitpid(pid, nullptr, 0);
            }
        }
    }
    TwoCopies(const TwoCopies&) = delete;
    TwoCopies& operator=(const TwoCopies&) = delete;

    // Lets both go at once.
    void start() {
        if (start_[1] >= 0) {
            close(start_[1]);
            start_[1] = -1;
        }
    }

    // Lets both go if they wait still, and expects both to exit cleanly.
    void expectBothExit() {
        start();
        for (pid_t& pid : pids_) {
            int status = 0;
            EXPECT_TRUE(pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                        WEXITSTATUS(status) == 0);
            pid = -1;
        }
    }

private:
    // A copy's whole life: it waits until the write end of the pipe closes
    // everywhere, then opens the file and writes its share.
    [[noreturn]] void run(const fs::path& file, int copy) {
        close(start_[1]);
        char ignored;
        [[maybe_unused]] const ssize_t eof = read(start_[0], &ignored, 1);
        {
            KeyValueStore store(file);
            writeAll(store, copy);
        }
        // Straight out: the child must not run the parent's test-runner exit.
        _exit(0);
    }

    int start_[2] = {-1, -1};
    std::vector<pid_t> pids_;
};

void expectBothWritten(const fs::path& file) {
    const LogCapture log;
    const KeyValueStore written(file);
    for (int copy = 0; copy < 2; ++copy) {
        expectAllWritten(written, copy);
    }
    EXPECT_TRUE(log.lines().empty());
}

// Each round starts on a fresh file, so both copies also race to create it,
// set its journal mode up and make its table.
TEST_F(TwoCopiesTest, EveryWriteOfBothLands) {
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path file = folder_ / std::to_string(round) / "settings.db";
        TwoCopies(file).expectBothExit();
        expectBothWritten(file);
    }
}

// A third copy holding the file for longer than a statement waits for it,
// as one folding a long write-ahead log back into the file on a slow disk
// does. Copies that are opening wait for it; copies that are writing keep
// their changes and write them once the file is free.
struct Hold {
    const char* name;
    // Whether a store made the file before the copies start.
    bool fileExists;
    const char* lock;
};

void PrintTo(const Hold& hold, std::ostream* out) {
    *out << hold.name;
}

class HeldFileTest : public StoreFolderTest, public ::testing::WithParamInterface<Hold> {};

TEST_P(HeldFileTest, EveryWriteOfBothLands) {
    constexpr auto kHeldFor = std::chrono::milliseconds(1500);
    if (GetParam().fileExists) {
        KeyValueStore(file_).setInt("made", 1);
    }
    TwoCopies copies(file_);
    {
        RawDatabase holder(file_);
        holder.exec(GetParam().lock);
        copies.start();
        std::this_thread::sleep_for(kHeldFor);
        holder.exec("ROLLBACK");
    }
    copies.expectBothExit();
    expectBothWritten(file_);
}

INSTANTIATE_TEST_SUITE_P(TwoCopies, HeldFileTest,
                         ::testing::Values(Hold{"WhileTheyOpen", false, "BEGIN EXCLUSIVE"},
                                           Hold{"WhileTheyWrite", true, "BEGIN IMMEDIATE"}),
                         [](const ::testing::TestParamInfo<Hold>& param) {
                             return param.param.name;
                         });

}  // namespace
}  // namespace engine
