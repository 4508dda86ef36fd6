/*
 * Gives the store tests a folder of their own, whole-file reads and writes, and a plain SQLite
 * connection that bypasses the store. SQLite failures are reported as test failures, but the test
 * carries on.
 */
#include "tests/engine/store/StoreFolder.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

RawDatabase::RawDatabase(const fs::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
}

RawDatabase::~RawDatabase() {
    // Closing also rolls back an open transaction, which frees its lock.
    sqlite3_close(db_);
}

void RawDatabase::exec(const char* sql) {
    EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(db_);
}

void RawDatabase::leaveLogAtClose() {
    EXPECT_EQ(sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
}

void StoreFolderTest::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string(test->test_suite_name()) + "-" + test->name() + "-" + std::to_string(getpid());
    // Names of parameterized tests contain slashes, which would otherwise make nested folders.
    std::replace(name.begin(), name.end(), '/', '-');
    folder_ = fs::temp_directory_path() / ("space-sandbox-store-" + name);
    // Clears what an aborted run with the same process id may have left.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = folder_ / "settings.db";
}

void StoreFolderTest::TearDown() {
    fs::remove_all(folder_);
}

fs::path StoreFolderTest::blocker() const {
    const fs::path path = folder_ / "blocker";
    writeBytes(path, "not a folder");
    return path;
}

}  // namespace engine
