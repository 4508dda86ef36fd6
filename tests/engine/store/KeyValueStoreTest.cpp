/*
 * Exercises the settings store on real SQLite files in a folder made afresh for each test, and
 * checks it from outside: through a second or reopened store, the raw bytes of the file, the names
 * in the folder and the captured log. A RawDatabase plays the other party that damages the file or
 * holds its lock. The parameterized suites first bring a file into a bad or read-only state and
 * then open the store on it; log capture starts in between, so only lines from the opening onwards
 * count. The last tests cover the choice of the data folder, steered through environment
 * variables.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/StoreFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using KeyValueStoreTest = StoreFolderTest;

using Value = std::variant<int32_t, std::string>;

struct Entry {
    std::string key;
    Value value;
};

// The alternative held by the variant picks the setter, so one table of entries can cover both
// types.
void store(KeyValueStore& store, const Entry& entry) {
    if (const auto* number = std::get_if<int32_t>(&entry.value)) {
        store.setInt(entry.key, *number);
    } else {
        store.setString(entry.key, std::get<std::string>(entry.value));
    }
}

// The fallbacks passed here, -1 and "default", must not occur as values in the entries; otherwise
// a key that was lost would still compare equal.
void expectStored(const KeyValueStore& store, const Entry& entry) {
    SCOPED_TRACE("key " + entry.key);
    EXPECT_TRUE(store.hasKey(entry.key));
    if (const auto* number = std::get_if<int32_t>(&entry.value)) {
        EXPECT_EQ(store.getInt(entry.key, -1), *number);
    } else {
        EXPECT_EQ(store.getString(entry.key, "default"), std::get<std::string>(entry.value));
    }
}

// The same entries are read back twice: by a second store while the writer is still open, which
// shows that nothing waits for the close, and by a store opened after both are gone.
TEST_F(KeyValueStoreTest, ValuesAreCommittedAtOnceAndSurviveReopening) {
    const std::vector<Entry> entries = {
        {"volume", 80},
        {"lowest", std::numeric_limits<int32_t>::min()},
        {"highest", std::numeric_limits<int32_t>::max()},
        {"玩家名称", std::string("星际旅行者 🚀")},
        {"it's; DROP TABLE entries; --", std::string("'quoted'; \"twice\" ?1 %s")},
        {"", std::string("the empty key")},
        {"empty", std::string()},
        {"with nul", std::string("a\0b", 3)},
        {"digits as text", std::string("42")},
    };
    {
        KeyValueStore settings(file_);
        // Gives "volume" a row beforehand, so that the 80 in the entries has to replace a value
        // and not just add one.
        settings.setInt("volume", 10);
        for (const Entry& entry : entries) {
            store(settings, entry);
        }
        // A second store on the file sees every write while the first is still open.
        const KeyValueStore reader(file_);
        for (const Entry& entry : entries) {
            expectStored(reader, entry);
        }
    }
    const KeyValueStore reopened(file_);
    EXPECT_EQ(reopened.file(), file_);
    for (const Entry& entry : entries) {
        expectStored(reopened, entry);
    }
    // Text that looks like a number is not converted: "42" was stored as a string, so reading it
    // as an integer gives the fallback.
    EXPECT_EQ(reopened.getInt("digits as text", -1), -1);
}

// Writing a key with the other type replaces its value. The getter of the old type then returns
// its fallback, although hasKey stays true.
TEST_F(KeyValueStoreTest, AKeyHoldsOneValueOfOneType) {
    KeyValueStore settings(file_);
    settings.setInt("name", 5);
    settings.setString("name", "Ada");
    EXPECT_EQ(settings.getInt("name", -1), -1);
    EXPECT_EQ(settings.getString("name"), "Ada");
    settings.setInt("name", 6);
    EXPECT_EQ(settings.getString("name", "default"), "default");
    EXPECT_EQ(settings.getInt("name"), 6);
    EXPECT_TRUE(settings.hasKey("name"));

    // An empty view without a pointer behind it is still an empty string.
    settings.setString("blank", std::string_view());
    EXPECT_TRUE(settings.hasKey("blank"));
    EXPECT_EQ(settings.getString("blank", "default"), "");

    EXPECT_FALSE(settings.hasKey("missing"));
    EXPECT_EQ(settings.getInt("missing"), 0);
    EXPECT_EQ(settings.getInt("missing", 42), 42);
    EXPECT_EQ(settings.getString("missing"), "");
    EXPECT_EQ(settings.getString("missing", "fallback"), "fallback");
}

// Each block closes its store before the next one opens, so every check reads what reached the
// file and not what a store still had in memory.
TEST_F(KeyValueStoreTest, DeletionsPersist) {
    {
        KeyValueStore settings(file_);
        settings.setInt("a", 1);
        settings.setString("b", "two");
        settings.setInt("c", 3);
        settings.deleteKey("a");
        // Deleting a key that does not exist must do no harm to the others.
        settings.deleteKey("never set");
    }
    {
        KeyValueStore settings(file_);
        EXPECT_FALSE(settings.hasKey("a"));
        EXPECT_EQ(settings.getInt("a", -1), -1);
        EXPECT_EQ(settings.getString("b"), "two");
        EXPECT_EQ(settings.getInt("c"), 3);
        settings.deleteAll();
        // A write right after the deletion of everything has to survive it, which the last store
        // checks.
        settings.setInt("after", 4);
    }
    const KeyValueStore settings(file_);
    EXPECT_FALSE(settings.hasKey("b"));
    EXPECT_FALSE(settings.hasKey("c"));
    EXPECT_EQ(settings.getInt("after"), 4);
}

// How a settings file got into a state the store cannot use.
struct Damage {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // Leaves the damaged file at the given path. It runs before the log is captured, so stores it
    // opens itself add no lines to the count.
    std::function<void(const fs::path& file)> apply;
    // What the log line says is wrong with the file.
    const char* problem;
};

// GoogleTest finds this by argument lookup and prints the name in its messages; without it the
// parameter would show up as a dump of its bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// StoreFolderTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamagedFileTest : public StoreFolderTest, public ::testing::WithParamInterface<Damage> {};

// Checks three things for each kind of damage: the old file is kept byte for byte under a new
// name, exactly one warning explains it, and the fresh store in its place works and lasts.
TEST_P(DamagedFileTest, IsMovedAsideAndAFreshStoreStarts) {
    GetParam().apply(file_);
    // Taken before the store touches the file, as the reference for the copy that is moved aside.
    const std::string damaged = readBytes(file_);
    const LogCapture log;
    {
        KeyValueStore settings(file_);
        settings.setInt("volume", 7);
        EXPECT_EQ(settings.getInt("volume"), 7);
    }
    std::vector<fs::path> aside;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
        const std::string name = entry.path().filename().string();
        // A write-ahead log moved along with the file has the same prefix, but it is not the file
        // whose bytes are compared.
        if (name.starts_with("settings.db.corrupt-") && !name.ends_with("-wal")) {
            aside.push_back(entry.path());
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print thousands of raw bytes on a
    // failure.
    EXPECT_TRUE(readBytes(aside[0]) == damaged) << "the damaged file was changed";

    const std::vector<LogCapture::Line> lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text.find('\n'), std::string::npos) << "one line: " << lines[0].text;
    EXPECT_NE(lines[0].text.find(GetParam().problem), std::string::npos) << lines[0].text;
    // The new name begins with the old path, as in settings.db.corrupt-..., so the space after the
    // path makes sure that the original file is named too.
    EXPECT_NE(lines[0].text.find(file_.string() + " "), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find(aside[0].string()), std::string::npos) << lines[0].text;

    const KeyValueStore reopened(file_);
    EXPECT_EQ(reopened.getInt("volume"), 7);
    // Still one line: the replacement file is sound and opening it again gives no warning.
    EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    KeyValueStore, DamagedFileTest,
    ::testing::Values(Damage{"Garbage",
                             [](const fs::path& file) {
                                 writeBytes(file,
                                            std::string(6000, '\x5a') + "not a database at all");
                             },
                             "not a database"},
                      Damage{"ForeignSchema",
                             [](const fs::path& file) {
                                 // The table has the right name but neither a key nor a value
                                 // column, so it is the column names in a statement that fail.
                                 RawDatabase(file).exec(
                                     "CREATE TABLE entries (name TEXT); "
                                     "INSERT INTO entries VALUES ('x')");
                             },
                             "no such column"},
                      // Tables the statements fit, but that refuse the store's writes.
                      Damage{"TableWithAnotherColumn",
                             [](const fs::path& file) {
                                 // The extra column is NOT NULL and has no default, so an insert
                                 // that gives only a key and a value is refused.
                                 RawDatabase(file).exec(
                                     "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, "
                                     "value NOT NULL, extra NOT NULL) WITHOUT ROWID");
                             },
                             "its table \"entries\" is not the one the game makes"},
                      Damage{"TableWithACheck",
                             [](const fs::path& file) {
                                 // Strings would be accepted here and integers refused, so a trial
                                 // with one type alone could miss the damage.
                                 RawDatabase(file).exec(
                                     "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, "
                                     "value NOT NULL CHECK (typeof(value) = 'text')) "
                                     "WITHOUT ROWID");
                             },
                             "its table \"entries\" is not the one the game makes"},
                      Damage{"TriggerThatRefusesWrites",
                             [](const fs::path& file) {
                                 // The store's own table, and then a trigger on it.
                                 { KeyValueStore settings(file); }
                                 RawDatabase(file).exec(
                                     "CREATE TRIGGER refuse BEFORE INSERT ON entries "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END");
                             },
                             "its table \"entries\" is not the one the game makes"},
                      Damage{"HeaderThatForbidsWriting",
                             [](const fs::path& file) {
                                 {
                                     // The store is closed before the bytes are read: closing the
                                     // last connection folds the write-ahead log into the file, so
                                     // the file alone is complete.
                                     KeyValueStore settings(file);
                                     settings.setInt("volume", 3);
                                 }
                                 // Byte 18 is the format's write version: above 2,
                                 // SQLite reads the file but writes nothing to it.
                                 std::string bytes = readBytes(file);
                                 bytes[18] = '\x77';
                                 writeBytes(file, bytes);
                             },
                             "its header allows reading only"},
                      Damage{"RowsOutOfKeyOrder",
                             [](const fs::path& file) {
                                 {
                                     KeyValueStore settings(file);
                                     settings.setInt("apple", 1);
                                     settings.setInt("zebra", 2);
                                 }
                                 // Every page stays well formed; only the keys trade places.
                                 std::string bytes = readBytes(file);
                                 // Both positions are looked up before either is overwritten.
                                 // After the first replacement the file holds "zebra" twice, and a
                                 // search could find the wrong one.
                                 const size_t apple = bytes.find("apple");
                                 const size_t zebra = bytes.find("zebra");
                                 ASSERT_NE(apple, std::string::npos);
                                 ASSERT_NE(zebra, std::string::npos);
                                 // Both keys have five letters, so the swap changes no length and
                                 // no offset, and only the order of the rows becomes wrong.
                                 bytes.replace(apple, 5, "zebra");
                                 bytes.replace(zebra, 5, "apple");
                                 writeBytes(file, bytes);
                             },
                             "row not in PRIMARY KEY order"},
                      Damage{"DamagedPage",
                             [](const fs::path& file) {
                                 {
                                     KeyValueStore settings(file);
                                     // 400 rows with 100 bytes of text each make at least 40000
                                     // bytes, far more than one page of 4096, so the table's root
                                     // page has further pages below it.
                                     for (int i = 0; i < 400; ++i) {
                                         settings.setString("key " + std::to_string(i),
                                                            std::string(100, 'v'));
                                     }
                                 }
                                 // The header page stays intact; the table's root page, right after
                                 // it, gets overwritten.
                                 std::string bytes = readBytes(file);
                                 // More than 12288 bytes means that there are pages beyond the
                                 // header and the root. A failed ASSERT leaves only this lambda,
                                 // not the test that called it.
                                 ASSERT_GT(bytes.size(), 3 * 4096u);
                                 // SQLite counts pages from 1, so bytes 4096 to 8191 are page 2,
                                 // the one named in the expected problem.
                                 std::fill_n(bytes.begin() + 4096, 4096, '\xa5');
                                 writeBytes(file, bytes);
                             },
                             // The first of the check's problems; every page
                             // below the root gets a line of its own after it.
                             "Page 2: "}),
    [](const ::testing::TestParamInfo<Damage>& param) { return param.param.name; });

// SQLite folds a leftover write-ahead log into the file or deletes it when it
// can; a shared-memory file it has not opened stays, so it shows the move.
TEST_F(KeyValueStoreTest, CompanionFilesOfADamagedFileMoveAsideWithIt) {
    // Garbage makes the store give up the file; the text in the companion is only a mark to
    // recognise it by after the move.
    writeBytes(file_, std::string(6000, '\x5a'));
    writeBytes(fs::path(file_.string() + "-shm"), "stale index");
    const LogCapture log;
    {
        KeyValueStore settings(file_);
        settings.setInt("volume", 7);
    }
    // The file and its companion are reported together in one line, not one each.
    ASSERT_EQ(log.lines().size(), 1u);
    std::vector<fs::path> moved;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("settings.db.corrupt-") && name.ends_with("-shm")) {
            moved.push_back(entry.path());
        }
    }
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(readBytes(moved[0]), "stale index");
    EXPECT_EQ(KeyValueStore(file_).getInt("volume"), 7);
}

// The path leads through a plain file, so no folder or database can be made there. The store
// reports one error at opening and then works for as long as it lives.
TEST_F(KeyValueStoreTest, UnwritableLocationFallsBackToMemory) {
    const fs::path file = blocker() / "settings.db";
    const LogCapture log;
    KeyValueStore settings(file);
    const std::vector<LogCapture::Line> lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_NE(lines[0].text.find(file.string()), std::string::npos) << lines[0].text;

    // The store still names the path it was asked for, even though nothing is saved there.
    EXPECT_EQ(settings.file(), file);
    settings.setInt("volume", 3);
    settings.setString("name", "星际");
    settings.deleteKey("volume");
    EXPECT_FALSE(settings.hasKey("volume"));
    EXPECT_EQ(settings.getString("name"), "星际");
    // Changes add no lines of their own here, unlike those to a read-only file, which are logged
    // key by key.
    EXPECT_EQ(log.lines().size(), 1u);
}

// Another copy of the game holding the write lock for longer than the store
// waits: the changes are kept, read back, and written together with the first
// one after the lock is free. Only the first kept change is logged.
TEST_F(KeyValueStoreTest, ChangesTheFileIsLockedForAreKeptAndWrittenWithTheNext) {
    KeyValueStore settings(file_);
    settings.setInt("kept", 1);
    settings.setInt("deleted later", 2);
    {
        RawDatabase other(file_);
        // BEGIN IMMEDIATE takes the write lock at once instead of at the first write, so the very
        // next change of the store already meets it.
        other.exec("BEGIN IMMEDIATE");
        const LogCapture log;
        settings.setInt("blocked", 3);
        settings.setString("blocked too", "four");
        settings.deleteKey("deleted later");
        const std::vector<LogCapture::Line> lines = log.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Warning);
        // The closing quote matters: 'blocked' with both quotes does not match 'blocked too', so
        // this proves that the line names the first kept change.
        EXPECT_NE(lines[0].text.find("'blocked'"), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find("database is locked"), std::string::npos) << lines[0].text;

        // The lock is still held, so these answers can only come from the changes the store keeps;
        // "kept" shows that values already in the file remain readable beside them.
        EXPECT_EQ(settings.getInt("blocked"), 3);
        EXPECT_EQ(settings.getString("blocked too"), "four");
        EXPECT_FALSE(settings.hasKey("deleted later"));
        EXPECT_EQ(settings.getInt("kept"), 1);
        other.exec("ROLLBACK");
    }
    // The first change after the lock is free; it has to take the two waiting writes and the
    // waiting deletion along.
    settings.setInt("after", 5);
    // Opened while the first store is still alive, so the kept changes must be in the file by now
    // and not only after its close.
    const KeyValueStore reader(file_);
    EXPECT_EQ(reader.getInt("blocked"), 3);
    EXPECT_EQ(reader.getString("blocked too"), "four");
    EXPECT_FALSE(reader.hasKey("deleted later"));
    EXPECT_EQ(reader.getInt("after"), 5);
    EXPECT_EQ(reader.getInt("kept"), 1);
}

// A deletion of everything that had to wait goes before the changes after it,
// and what is still pending at close is written then.
TEST_F(KeyValueStoreTest, PendingChangesAreWrittenInOrderAtClose) {
    {
        KeyValueStore settings(file_);
        settings.setInt("old", 1);
        settings.setInt("reset", 2);
        RawDatabase other(file_);
        other.exec("BEGIN IMMEDIATE");
        // "old" must be gone and "reset" must be 3 in the end. Were the deletion written after the
        // change that followed it, "reset" would be lost as well.
        settings.deleteAll();
        settings.setInt("reset", 3);
        EXPECT_FALSE(settings.hasKey("old"));
        EXPECT_EQ(settings.getInt("reset"), 3);
        // No change follows, so only closing the store can write what is pending. The other
        // connection is declared later and is therefore destroyed first.
        other.exec("ROLLBACK");
    }
    const KeyValueStore reopened(file_);
    EXPECT_FALSE(reopened.hasKey("old"));
    EXPECT_EQ(reopened.getInt("reset"), 3);
}

// Takes away root's power to write anything it does not own while the
// test runs: root ignores file modes, the player does not.
class AsPlayer {
public:
    AsPlayer() {
        if (geteuid() == 0) {
            // Only the effective user changes. The saved user id stays root, which is what lets
            // the destructor switch back.
            EXPECT_EQ(seteuid(kNobody), 0);
            dropped_ = true;
        }
    }
    ~AsPlayer() {
        if (dropped_) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    AsPlayer(const AsPlayer&) = delete;
    AsPlayer& operator=(const AsPlayer&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool dropped_ = false;
};

struct ReadOnlyPlace {
    const char* name;
    // Modes given to the folder and the file once a store has created and closed the file.
    fs::perms folder;
    fs::perms file;
    // What the log line at opening names as the reason.
    const char* reason;
    // Whether SQLite can read a write-ahead log left beside the file there.
    bool logReadable;
};

void PrintTo(const ReadOnlyPlace& place, std::ostream* out) {
    *out << place.name;
}

class ReadOnlyFileTest : public StoreFolderTest,
                         public ::testing::WithParamInterface<ReadOnlyPlace> {
protected:
    // A folder without write permission would not let an ordinary user delete what is in it, so
    // the owner's rights come back before the base class removes it.
    void TearDown() override {
        fs::permissions(folder_, fs::perms::owner_all);
        StoreFolderTest::TearDown();
    }
};

// Sorted, because a directory iterator gives the names in no particular order.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Saves settings normally, takes the permissions away, then changes everything through a second
// store. The changes must be visible in that store, while the file and the folder end up exactly
// as they were.
TEST_P(ReadOnlyFileTest, IsReadAndChangesLastInMemory) {
    {
        KeyValueStore settings(file_);
        settings.setInt("volume", 80);
        settings.setString("name", "星际");
        settings.setInt("gone", 1);
    }
    const std::string bytes = readBytes(file_);
    fs::permissions(file_, GetParam().file);
    fs::permissions(folder_, GetParam().folder);

    const LogCapture log;
    {
        // Declared before the store and so destroyed after it: the store's close runs without
        // root's rights too.
        const AsPlayer player;
        KeyValueStore settings(file_);
        EXPECT_EQ(settings.getInt("volume"), 80);
        EXPECT_EQ(settings.getString("name"), "星际");

        settings.setInt("volume", 20);
        settings.setInt("volume", 30);
        settings.setString("new", "kept");
        settings.deleteKey("gone");
        EXPECT_EQ(settings.getInt("volume"), 30);
        EXPECT_EQ(settings.getString("new"), "kept");
        EXPECT_FALSE(settings.hasKey("gone"));
        settings.deleteAll();
        settings.setInt("after all", 4);
        EXPECT_FALSE(settings.hasKey("name"));
        EXPECT_EQ(settings.getInt("after all"), 4);
    }
    const std::vector<LogCapture::Line> lines = log.lines();
    // One line at opening, then one for each key and one for the deletion of
    // everything: a key written twice is named once.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[0].text.find(GetParam().reason), std::string::npos) << lines[0].text;
    const char* named[] = {"'volume'", "'new'", "'gone'", "every setting", "'after all'"};
    for (size_t i = 0; i < std::size(named); ++i) {
        EXPECT_EQ(lines[i + 1].level, LogLevel::Warning);
        EXPECT_NE(lines[i + 1].text.find(named[i]), std::string::npos) << lines[i + 1].text;
    }
    // A file that merely cannot be written is not damaged and must stay in its place.
    for (const LogCapture::Line& line : lines) {
        EXPECT_EQ(line.text.find("moved it aside"), std::string::npos) << line.text;
    }

    // No write-ahead log, shared-memory file or renamed copy may be left beside the settings.
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"settings.db"});
    EXPECT_TRUE(readBytes(file_) == bytes) << "the read-only file was changed";
}

// A crash left the last changes in the write-ahead log. Where the log cannot
// be read the file alone still gives the settings before them.
TEST_P(ReadOnlyFileTest, LeftoverLogIsReadWhereItCanBe) {
    // The temporary store closes at the end of this statement, which puts 80 into the file itself;
    // it is therefore readable even where the log is not.
    KeyValueStore(file_).setInt("volume", 80);
    {
        RawDatabase crashed(file_);
        crashed.leaveLogAtClose();
        crashed.exec("INSERT INTO entries VALUES ('in the log', 2)");
    }
    // Without the shared-memory file, a reader of the log has to create a new one, and a folder
    // that cannot be written does not allow that.
    fs::remove(file_.string() + "-shm");
    // If the log had been folded into the file after all, the key would be found everywhere and
    // the test would show nothing.
    ASSERT_TRUE(fs::exists(file_.string() + "-wal"));
    fs::permissions(file_, GetParam().file);
    fs::permissions(folder_, GetParam().folder);

    const LogCapture log;
    {
        const AsPlayer player;
        const KeyValueStore settings(file_);
        EXPECT_EQ(settings.getInt("volume"), 80);
        EXPECT_EQ(settings.hasKey("in the log"), GetParam().logReadable);
    }
    const std::vector<LogCapture::Line> lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_NE(lines[0].text.find(GetParam().reason), std::string::npos) << lines[0].text;
}

// Owner, group and others get the same rights in each mode, so it makes no difference whether the
// tests run as the file's owner or as root turned into another user.
INSTANTIATE_TEST_SUITE_P(
    KeyValueStore, ReadOnlyFileTest,
    ::testing::Values(
        ReadOnlyPlace{"FileInAWritableFolder", fs::perms::all,
                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                      "the file cannot be written", true},
        ReadOnlyPlace{"WritableFileInAReadOnlyFolder",
                      fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                          fs::perms::group_write | fs::perms::others_read | fs::perms::others_write,
                      "its folder cannot be written", false}),
    [](const ::testing::TestParamInfo<ReadOnlyPlace>& param) { return param.param.name; });

// Sets or clears an environment variable for one test.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied, because the pointer from getenv may no longer be valid once the variable is
            // changed.
            old_ = old;
        }
        set(value);
    }
    // A variable that was empty becomes empty again, and one that was not set is removed; the
    // optional keeps the two apart.
    ~ScopedEnvironment() { set(old_ ? old_->c_str() : nullptr); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void set(const char* value) {
        if (value != nullptr) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }

    // Not copied, so the name must outlive this object; the tests pass string literals.
    const char* name_;
    std::optional<std::string> old_;
};

using DataDirectoryTest = StoreFolderTest;

// XDG_DATA_HOME is set to a usable folder as a rival, so the override has to win and not merely
// fill a gap. Two levels of the wanted path are missing and must both be created.
TEST_F(DataDirectoryTest, OverrideWinsAndIsCreated) {
    const ScopedEnvironment dataHome("XDG_DATA_HOME", (folder_ / "xdg").c_str());
    const fs::path wanted = folder_ / "from flag" / "数据";
    EXPECT_EQ(resolveDataDirectory(wanted), wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
}

TEST_F(DataDirectoryTest, FollowsXdgDataHomeOnlyWhenAbsolute) {
    // Points the fallback into the test's folder, so the real home of whoever runs the tests is
    // left alone.
    const ScopedEnvironment home("HOME", (folder_ / "home").c_str());
    const fs::path fromHome = folder_ / "home" / ".local" / "share" / "space-sandbox";
    // Only the absolute path is followed; unset, empty and relative values all lead to
    // .local/share/space-sandbox below HOME.
    const struct {
        std::optional<std::string> dataHome;
        fs::path expected;
    } cases[] = {
        {(folder_ / "xdg").string(), folder_ / "xdg" / "space-sandbox"},
        {std::nullopt, fromHome},
        {"", fromHome},
        {"relative/xdg", fromHome},
    };
    for (const auto& [dataHome, expected] : cases) {
        SCOPED_TRACE(dataHome.value_or("(unset)"));
        // A null pointer clears the variable while "" sets it to an empty text, so these are two
        // separate cases. The old value returns at the end of each round.
        const ScopedEnvironment environment("XDG_DATA_HOME",
                                            dataHome ? dataHome->c_str() : nullptr);
        EXPECT_EQ(resolveDataDirectory(std::nullopt), expected);
        EXPECT_TRUE(fs::is_directory(expected));
    }
}

TEST_F(DataDirectoryTest, UncreatableFolderIsLoggedAndStillReturned) {
    const fs::path wanted = blocker() / "data";
    const LogCapture log;
    EXPECT_EQ(resolveDataDirectory(wanted), wanted);
    const std::vector<LogCapture::Line> lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_NE(lines[0].text.find(wanted.string()), std::string::npos) << lines[0].text;
    // The folder does not exist, yet a store on it still opens and answers with the fallback. The
    // log lines were fetched before, so its own message is not counted.
    EXPECT_EQ(KeyValueStore(wanted / kSettingsFileName).getInt("missing", 5), 5);
}

}  // namespace
}  // namespace engine
