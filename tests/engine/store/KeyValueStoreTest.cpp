#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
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

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A connection of our own, to set files up and to get in the store's way.
class RawDatabase {
public:
    explicit RawDatabase(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void exec(const char* sql) {
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

// A settings file path in a fresh folder of the test's own.
class StoreFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                           std::to_string(getpid());
        std::replace(name.begin(), name.end(), '/', '-');
        folder_ = fs::temp_directory_path() / ("space-sandbox-store-" + name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        file_ = folder_ / "settings.db";
    }

    void TearDown() override { fs::remove_all(folder_); }

    // A plain file, so that nothing can be created below it, even by root.
    fs::path blocker() const {
        const fs::path path = folder_ / "blocker";
        writeBytes(path, "not a folder");
        return path;
    }

    fs::path folder_;
    fs::path file_;
};

using KeyValueStoreTest = StoreFolderTest;

using Value = std::variant<int32_t, std::string>;

struct Entry {
    std::string key;
    Value value;
};

void store(KeyValueStore& store, const Entry& entry) {
    if (const auto* number = std::get_if<int32_t>(&entry.value)) {
        store.setInt(entry.key, *number);
    } else {
        store.setString(entry.key, std::get<std::string>(entry.value));
    }
}

void expectStored(const KeyValueStore& store, const Entry& entry) {
    SCOPED_TRACE("key " + entry.key);
    EXPECT_TRUE(store.hasKey(entry.key));
    if (const auto* number = std::get_if<int32_t>(&entry.value)) {
        EXPECT_EQ(store.getInt(entry.key, -1), *number);
    } else {
        EXPECT_EQ(store.getString(entry.key, "default"), std::get<std::string>(entry.value));
    }
}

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
    EXPECT_EQ(reopened.getInt("digits as text", -1), -1);
}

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

TEST_F(KeyValueStoreTest, DeletionsPersist) {
    {
        KeyValueStore settings(file_);
        settings.setInt("a", 1);
        settings.setString("b", "two");
        settings.setInt("c", 3);
        settings.deleteKey("a");
        settings.deleteKey("never set");
    }
    {
        KeyValueStore settings(file_);
        EXPECT_FALSE(settings.hasKey("a"));
        EXPECT_EQ(settings.getInt("a", -1), -1);
        EXPECT_EQ(settings.getString("b"), "two");
        EXPECT_EQ(settings.getInt("c"), 3);
        settings.deleteAll();
        settings.setInt("after", 4);
    }
    const KeyValueStore settings(file_);
    EXPECT_FALSE(settings.hasKey("b"));
    EXPECT_FALSE(settings.hasKey("c"));
    EXPECT_EQ(settings.getInt("after"), 4);
}

// How a settings file got into a state the store cannot use.
struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> apply;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedFileTest : public StoreFolderTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, IsMovedAsideAndAFreshStoreStarts) {
    GetParam().apply(file_);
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
        if (name.starts_with("settings.db.corrupt-") && !name.ends_with("-wal")) {
            aside.push_back(entry.path());
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readBytes(aside[0]) == damaged) << "the damaged file was changed";

    const std::vector<LogCapture::Line> lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_NE(lines[0].text.find(file_.string() + " "), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find(aside[0].string()), std::string::npos) << lines[0].text;

    const KeyValueStore reopened(file_);
    EXPECT_EQ(reopened.getInt("volume"), 7);
    EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    KeyValueStore, DamagedFileTest,
    ::testing::Values(Damage{"Garbage",
                             [](const fs::path& file) {
                                 writeBytes(file,
                                            std::string(6000, '\x5a') + "not a database at all");
                             }},
                      Damage{"ForeignSchema",
                             [](const fs::path& file) {
                                 RawDatabase(file).exec(
                                     "CREATE TABLE entries (name TEXT); "
                                     "INSERT INTO entries VALUES ('x')");
                             }},
                      Damage{"DamagedPage",
                             [](const fs::path& file) {
                                 {
                                     KeyValueStore settings(file);
                                     for (int i = 0; i < 400; ++i) {
                                         settings.setString("key " + std::to_string(i),
                                                            std::string(100, 'v'));
                                     }
                                 }
                                 // The header page stays intact; the table's root page, right after
                                 // it, gets overwritten.
                                 std::string bytes = readBytes(file);
                                 ASSERT_GT(bytes.size(), 3 * 4096u);
                                 std::fill_n(bytes.begin() + 4096, 4096, '\xa5');
                                 writeBytes(file, bytes);
                             }}),
    [](const ::testing::TestParamInfo<Damage>& param) { return param.param.name; });

// SQLite folds a leftover write-ahead log into the file or deletes it when it
// can; a shared-memory file it has not opened stays, so it shows the move.
TEST_F(KeyValueStoreTest, CompanionFilesOfADamagedFileMoveAsideWithIt) {
    writeBytes(file_, std::string(6000, '\x5a'));
    writeBytes(fs::path(file_.string() + "-shm"), "stale index");
    const LogCapture log;
    {
        KeyValueStore settings(file_);
        settings.setInt("volume", 7);
    }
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

TEST_F(KeyValueStoreTest, UnwritableLocationFallsBackToMemory) {
    const fs::path file = blocker() / "settings.db";
    const LogCapture log;
    KeyValueStore settings(file);
    const std::vector<LogCapture::Line> lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_NE(lines[0].text.find(file.string()), std::string::npos) << lines[0].text;

    EXPECT_EQ(settings.file(), file);
    settings.setInt("volume", 3);
    settings.setString("name", "星际");
    settings.deleteKey("volume");
    EXPECT_FALSE(settings.hasKey("volume"));
    EXPECT_EQ(settings.getString("name"), "星际");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(KeyValueStoreTest, FailedWriteIsLoggedAndLosesNothingElse) {
    KeyValueStore settings(file_);
    settings.setInt("kept", 1);
    {
        RawDatabase other(file_);
        other.exec("BEGIN IMMEDIATE");
        const LogCapture log;
        settings.setInt("blocked", 2);
        settings.deleteKey("kept");
        const std::vector<LogCapture::Line> lines = log.lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_NE(lines[0].text.find("'blocked'"), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[1].text.find("'kept'"), std::string::npos) << lines[1].text;
        EXPECT_FALSE(settings.hasKey("blocked"));
        EXPECT_EQ(settings.getInt("kept"), 1);
        other.exec("ROLLBACK");
    }
    settings.setInt("blocked", 2);
    EXPECT_EQ(settings.getInt("blocked"), 2);
    EXPECT_EQ(KeyValueStore(file_).getInt("kept"), 1);
}

// Sets or clears an environment variable for one test.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        set(value);
    }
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

    const char* name_;
    std::optional<std::string> old_;
};

using DataDirectoryTest = StoreFolderTest;

TEST_F(DataDirectoryTest, OverrideWinsAndIsCreated) {
    const ScopedEnvironment dataHome("XDG_DATA_HOME", (folder_ / "xdg").c_str());
    const fs::path wanted = folder_ / "from flag" / "数据";
    EXPECT_EQ(resolveDataDirectory(wanted), wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
}

TEST_F(DataDirectoryTest, FollowsXdgDataHomeOnlyWhenAbsolute) {
    const ScopedEnvironment home("HOME", (folder_ / "home").c_str());
    const fs::path fromHome = folder_ / "home" / ".local" / "share" / "space-sandbox";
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
    EXPECT_EQ(KeyValueStore(wanted / kSettingsFileName).getInt("missing", 5), 5);
}

}  // namespace
}  // namespace engine
