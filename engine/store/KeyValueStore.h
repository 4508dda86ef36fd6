#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Persistent integers and strings under text keys (the player's settings),
// kept in one SQLite file. Every write is committed before the call returns.
// A key holds one value: writing it with the other type replaces it, and
// reading it as the other type gives the default. The store never throws:
// a damaged file is moved aside and replaced by a fresh one, and when no
// file can be written at all the values live in memory for this run only.
// Main thread only.
class KeyValueStore {
public:
    // Opens `file`, or creates it and its folder.
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int32_t getInt(std::string_view key, int32_t defaultValue = 0) const;
    void setInt(std::string_view key, int32_t value);
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;
    void setString(std::string_view key, std::string_view value);
    // True when `key` holds a value of either type.
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // The file the store was asked to use, even while it runs in memory.
    const std::filesystem::path& file() const { return file_; }

private:
    // Opens file_, moving it aside first when it turns out to be unusable, or
    // an in-memory database when no file works.
    void open();
    // Connects to `name` and prepares the statements; SQLite's result code,
    // with `reason` set and nothing left open when it is not SQLITE_OK.
    int connect(const std::string& name, bool persistent, std::string& reason);
    void disconnect();
    // Binds `key` to ?1 of `statement` and steps it once; `bound` is the
    // result of binding the other parameters, and a failure there wins.
    int step(sqlite3_stmt* statement, std::string_view key, int bound) const;
    // Logs `what` failed, with SQLite's last error.
    void logFailure(const std::string& what) const;
    // Positions select_ on `key`'s row; false when there is none.
    bool find(std::string_view key) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
