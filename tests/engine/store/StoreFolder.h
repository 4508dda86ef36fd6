#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

struct sqlite3;

namespace engine {

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

// A connection of our own, to set files up and to get in the store's way.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void exec(const char* sql);
    // Leaves the write-ahead log beside the file at close, as a crash would.
    void leaveLogAtClose();

private:
    sqlite3* db_ = nullptr;
};

// A settings file path in a fresh folder of the test's own.
class StoreFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A plain file, so that nothing can be created below it, even by root.
    std::filesystem::path blocker() const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
};

}  // namespace engine
