#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/ChangeLog.h"
#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/StoreFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Switches the change log on for one test.
class ChangeLogTest : public StoreFolderTest {
protected:
    void SetUp() override {
        StoreFolderTest::SetUp();
        ChangeLog::setEnabled(true);
    }
    void TearDown() override {
        ChangeLog::setEnabled(false);
        StoreFolderTest::TearDown();
    }
};

struct Change {
    const char* name;
    std::function<void(KeyValueStore&)> make;
    const char* described;
};

// Each change is noted when it is taken and again once it is in the file;
// a string's quotes, backslashes and line breaks are escaped, so a reader
// can find where the value ends.
TEST_F(ChangeLogTest, NotesEachChangeWhenTakenAndWhenSaved) {
    const std::vector<Change> changes = {
        {"integer", [](KeyValueStore& s) { s.setInt("Sound", -45); }, "'Sound' = -45"},
        {"string", [](KeyValueStore& s) { s.setString("lang", "en"); }, "'lang' = \"en\""},
        {"escaped", [](KeyValueStore& s) { s.setString("it's", "a \"b\"\\\nc"); },
         "'it\\'s' = \"a \\\"b\\\"\\\\\\nc\""},
        {"empty string", [](KeyValueStore& s) { s.setString("", ""); }, "'' = \"\""},
        {"deletion", [](KeyValueStore& s) { s.deleteKey("Guide"); }, "'Guide' deleted"},
        {"deletion of all", [](KeyValueStore& s) { s.deleteAll(); }, "all deleted"},
    };
    KeyValueStore store(file_);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const LogCapture log;
        change.make(store);
        EXPECT_EQ(log.texts(),
                  (std::vector<std::string>{std::string("settings: writing ") + change.described,
                                            std::string("settings: saved ") + change.described}));
    }
}

TEST_F(ChangeLogTest, IsSilentWhenSwitchedOff) {
    ChangeLog::setEnabled(false);
    KeyValueStore store(file_);
    const LogCapture log;
    store.setInt("Sound", 45);
    store.deleteAll();
    EXPECT_TRUE(log.texts().empty());
}

// A change that waits for another copy of the game is not saved yet: it is
// noted as saved only once the transaction that writes it has committed.
TEST_F(ChangeLogTest, AChangeKeptWaitingIsSavedOnlyWithTheNextWrite) {
    KeyValueStore store(file_);
    store.setInt("made", 1);
    {
        RawDatabase holder(file_);
        holder.exec("BEGIN IMMEDIATE");
        const LogCapture log;
        store.setInt("Sound", 45);
        EXPECT_TRUE(log.contains("settings: writing 'Sound' = 45"));
        EXPECT_FALSE(log.contains("settings: saved 'Sound' = 45"));
        holder.exec("ROLLBACK");
    }
    const LogCapture log;
    store.setInt("View", 3);
    EXPECT_TRUE(log.contains("settings: saved 'Sound' = 45"));
    EXPECT_TRUE(log.contains("settings: saved 'View' = 3"));
}

// A process killed the moment a write returns has already put the line in
// the log file and the value in the settings file: nothing of either waited
// in a buffer of the process.
TEST_F(ChangeLogTest, ASavedLineAndItsValueOutliveAKillRightAfterTheWrite) {
    const fs::path logFile = folder_ / "run.log";
    const pid_t pid = fork();
    if (pid == 0) {
        Log::setQuiet(true);
        Log::openFile(logFile);
        KeyValueStore store(file_);
        store.setInt("Sound", 45);
        store.setString("lang", "en");
        raise(SIGKILL);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const std::string lines = readBytes(logFile);
    EXPECT_NE(lines.find("settings: saved 'Sound' = 45\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("settings: saved 'lang' = \"en\"\n"), std::string::npos) << lines;
    const KeyValueStore reopened(file_);
    EXPECT_EQ(reopened.getInt("Sound"), 45);
    EXPECT_EQ(reopened.getString("lang"), "en");
}

}  // namespace
}  // namespace engine
