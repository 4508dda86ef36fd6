#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/PendingChanges.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Persistent integers and strings under text keys (the player's settings),
// kept in one SQLite file. Every write is committed before the call returns.
// A key holds one value: writing it with the other type replaces it, and
// reading it as the other type gives the default. The store never throws:
// - a damaged file, or one whose table another program made, is moved aside
//   and replaced by a fresh one;
// - a file it may read but not write (or in a folder it may not write) is
//   read, and changes last in memory until the game quits;
// - when no file can be used at all, the values live in memory for this run;
// - a write that another copy of the game keeps from the file waits for it,
//   and when the file stays locked the change is kept and written with the
//   next one, or at close. Reads see pending changes.
// Main thread only.
class KeyValueStore {
public:
    // Opens `file`, or creates it and its folder.
    explicit KeyValueStore(std::filesystem::path file);
    // Writes the pending changes, if there are any.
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

    // Counts the changes made through this store (writes and deletions), so
    // that a reader that keeps a value can tell when to read it again.
    uint64_t changeCount() const { return changeCount_; }

    // The file the store was asked to use, even while it runs in memory.
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = PendingChanges::Value;

    // Opens file_, read-only when it may not be written, moving it aside
    // first when it turns out to be damaged; with no file at all when none works.
    void open();
    // Connects to `name` (a path, or a URI for a read-only file), checks it
    // and prepares the statements; SQLite's result code, with `reason` set
    // and nothing left open when it is not SQLITE_OK.
    int connect(const std::string& name, bool readOnly, std::string& reason);
    // Connects to file_ for reading only, without its leftover write-ahead
    // log when that cannot be read.
    int connectReadOnly(std::string& reason);
    // connect(), tried again while another copy of the game holds the file.
    int connectPatiently(const std::string& name, bool readOnly, std::string& reason);
    void disconnect();
    // Only a connection that may write prepares the write statements.
    bool writable() const { return upsert_ != nullptr; }

    // The value `key` holds, from the pending changes or the file.
    std::optional<Value> read(std::string_view key) const;
    // Positions select_ on `key`'s row; false when there is none.
    bool find(std::string_view key) const;
    // Logs `what` failed, with SQLite's last error.
    void logFailure(const std::string& what) const;

    // Writes `change` under `key` at once when nothing is pending, or else
    // keeps it pending; on a read-only file it is only kept.
    void save(std::string_view key, PendingChanges::Change change);
    // Writes `change` under `key` (a deletion when it holds no value); false,
    // with SQLite's reason, when it could not.
    bool write(std::string_view key, const PendingChanges::Change& change, std::string& reason);
    // Follows a change just made pending on a writable file: `what` names it,
    // and `othersPending` and `reason` say whether others were pending before
    // it and why it was not written at once.
    void afterKeeping(const std::string& what, bool othersPending, const std::string& reason);
    // Says once per key that a change, named by `what`, stays in memory.
    void logUnsaved(const std::string& what) const;
    // Writes every pending change in one transaction; false when they stay pending.
    bool writePending();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    PendingChanges pending_;
    uint64_t changeCount_ = 0;
};

}  // namespace engine
