#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <cassert>
#include <chrono>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/ChangeLog.h"
#include "engine/store/detail/SettingsFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using settings_file::LeftoverLog;
using settings_file::moveAside;
using settings_file::occupied;
using settings_file::readOnlyUri;
using settings_file::whyReadOnly;

// How long one statement waits for another copy of the game to let go of
// the file. Its writes take well under a millisecond, but the close of its
// last connection folds the write-ahead log back into the file, which on a
// busy disk takes hundreds. A write that finds the file locked for longer is
// kept and written with the next one, so waiting longer would only freeze
// frames for nothing.
constexpr int kBusyTimeoutMs = 1000;

// Some locks SQLite will not wait for, because waiting could deadlock: the
// switch of a new file to WAL upgrades a read lock to a write lock, and when
// another copy is setting the same file up it answers "database is locked" at
// once. Opening starts over after a pause until this long has passed.
constexpr auto kOpenPatience = std::chrono::seconds(10);
constexpr auto kOpenRetryPause = std::chrono::milliseconds(20);

// At close each attempt waits kBusyTimeoutMs for the lock.
constexpr int kCloseAttempts = 3;

// Without a declared type the value column keeps what was bound, so an
// integer and a string stay told apart.
constexpr std::string_view kTable =
    "entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
// What else the file ties to the table besides the definition the store
// gives it (SQLite keeps that as "CREATE TABLE " and the definition): a
// definition with more columns or constraints, or a trigger or an index.
constexpr const char* kForeignParts =
    "SELECT count(*) FROM sqlite_master WHERE tbl_name = 'entries' COLLATE NOCASE "
    "AND NOT (type = 'table' AND sql = ?1)";
constexpr const char* kSelect = "SELECT value FROM entries WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO entries (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM entries WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM entries";

// Resets a statement when the call that uses it ends, so that no read
// transaction stays open and no binding outlives the caller's strings.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may carry no pointer at all, which SQLite would store as NULL.
    const char* data = text.empty() ? "" : text.data();
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int keepFirstValue(void* out, int columns, char** values, char** /*names*/) {
    auto* first = static_cast<std::optional<std::string>*>(out);
    if (!first->has_value() && columns > 0 && values[0] != nullptr) {
        *first = values[0];
    }
    return SQLITE_OK;
}

// Runs `sql`, keeping the first column of its first row in `first`.
int run(sqlite3* db, const char* sql, std::optional<std::string>* first = nullptr) {
    return sqlite3_exec(db, sql, first != nullptr ? keepFirstValue : nullptr, first, nullptr);
}

bool isBusy(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

// True for errors that say the file itself cannot be used. A busy, full or
// failing disk, or a file that may not be written, is not the file's fault,
// so the file is left where it is.
bool isDamage(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_INTERRUPT:
            return false;
        default:
            return true;
    }
}

std::string quoted(std::string_view key) {
    return "'" + std::string(key) + "'";
}

// SQLite's check puts a heading and then every problem on a line of its own
// into one value; the log gets the first problem and a count of the others.
std::string summarise(const std::string& report) {
    std::vector<std::string_view> problems;
    std::string_view rest = report;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        if (!line.empty() && !line.starts_with("*** ")) {
            problems.push_back(line);
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    if (problems.empty()) {
        return report;
    }
    std::string summary(problems.front());
    if (problems.size() > 1) {
        const size_t others = problems.size() - 1;
        summary += " (and " + std::to_string(others) +
                   (others == 1 ? " more problem)" : " more problems)");
    }
    return summary;
}

// SQLITE_OK when the file's table is the store's own and nothing else hangs
// on it. Another program's table that the statements still fit can refuse
// every write (a column the store does not fill, a check, a trigger), and
// the settings would then be lost at each quit.
int checkOwnTable(sqlite3* db, std::string& reason) {
    // Bound without a copy, so it lives until the statement is done.
    const std::string own = "CREATE TABLE " + std::string(kTable);
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, kForeignParts, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        code = bindText(statement, 1, own);
    }
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
    }
    if (code == SQLITE_ROW) {
        code = sqlite3_column_int(statement, 0) == 0 ? SQLITE_OK : SQLITE_ERROR;
        if (code != SQLITE_OK) {
            reason = "its table \"entries\" is not the one the game makes";
        }
    }
    sqlite3_finalize(statement);
    return code;
}

// Steps a write statement whose other parameters `bound` reports on, and
// resets it; false, with SQLite's reason, when the write did not happen.
bool finishWrite(sqlite3_stmt* statement, int bound, std::string& reason) {
    const int code = bound == SQLITE_OK ? sqlite3_step(statement) : bound;
    if (code != SQLITE_DONE) {
        reason = sqlite3_errmsg(sqlite3_db_handle(statement));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    open();
}

KeyValueStore::~KeyValueStore() {
    if (writable() && !pending_.empty()) {
        for (int attempt = 0; attempt < kCloseAttempts && !writePending(); ++attempt) {
        }
        if (!pending_.empty()) {
            Log::error("settings file " + file_.string() + ": lost " +
                       std::to_string(pending_.size()) +
                       " changes that could not be saved before the game quit");
        }
    }
    disconnect();
}

void KeyValueStore::open() {
    std::string reason;
    std::error_code error;
    if (file_.has_parent_path()) {
        fs::create_directories(file_.parent_path(), error);
    }
    if (error) {
        reason = "cannot create its folder: " + error.message();
    } else {
        std::optional<std::string> readOnly = whyReadOnly(file_);
        int code =
            readOnly ? connectReadOnly(reason) : connectPatiently(file_.string(), false, reason);
        // The rights check can miss what only the open finds out (a file
        // system mounted read-only to this process, for one); SQLite then
        // opens the file for reading and says so. A full disk cannot take
        // the write-ahead log's files, yet the settings can still be read.
        const int primary = code & 0xff;
        if (!readOnly && (primary == SQLITE_READONLY ||
                          ((primary == SQLITE_IOERR || primary == SQLITE_FULL) && occupied(file_)))) {
            readOnly = reason;
            code = connectReadOnly(reason);
        }
        if (code == SQLITE_OK) {
            if (readOnly) {
                Log::warning("the settings file " + file_.string() + " cannot be changed (" +
                             *readOnly + "); using the settings it holds");
            }
            return;
        }
        if (isDamage(code) && occupied(file_)) {
            if (const std::optional<fs::path> aside = moveAside(file_, error)) {
                Log::warning("the settings file " + file_.string() + " cannot be used (" + reason +
                             "); moved it aside to " + aside->string() +
                             " and started with fresh settings");
                if (connectPatiently(file_.string(), false, reason) == SQLITE_OK) {
                    return;
                }
            } else {
                reason += "; cannot move it aside: " + error.message();
            }
        }
    }
    Log::error("cannot open the settings file " + file_.string() + " (" + reason +
               "); settings will last only until the game quits");
}

int KeyValueStore::connectReadOnly(std::string& reason) {
    const int code = connectPatiently(readOnlyUri(file_, LeftoverLog::Read), true, reason);
    const int primary = code & 0xff;
    if (primary != SQLITE_CANTOPEN && primary != SQLITE_IOERR && primary != SQLITE_FULL) {
        return code;
    }
    // A log left by a crash cannot be read in a folder that cannot take its
    // -shm file (no rights there, or a full disk); the file alone still holds
    // the settings up to the last checkpoint, and older settings beat none.
    return connectPatiently(readOnlyUri(file_, LeftoverLog::Ignore), true, reason);
}

int KeyValueStore::connectPatiently(const std::string& name, bool readOnly, std::string& reason) {
    const auto giveUp = std::chrono::steady_clock::now() + kOpenPatience;
    int code = connect(name, readOnly, reason);
    while (isBusy(code) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(kOpenRetryPause);
        code = connect(name, readOnly, reason);
    }
    return code;
}

int KeyValueStore::connect(const std::string& name, bool readOnly, std::string& reason) {
    assert(db_ == nullptr);
    reason.clear();
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                               : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int code = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (code == SQLITE_OK && !readOnly && sqlite3_db_readonly(db_, "main") == 1) {
        code = SQLITE_READONLY;
        reason = "the file cannot be written";
    }
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        std::optional<std::string> check;
        // Reading every page once up front finds damage now, while the file
        // can still be replaced, and not halfway through a game. The full
        // check, because the quick one misses rows out of key order, which
        // lookups then miss and writes add again; the file holds a few
        // dozen rows, so the difference costs nothing.
        code = run(db_, "PRAGMA integrity_check", &check);
        if (check.has_value() && check != "ok") {
            code = SQLITE_CORRUPT;
            reason = "damaged: " + summarise(*check);
        }
    }
    // A header that forbids writing (a format version SQLite does not know)
    // shows only once the first page has been read; reads would go on while
    // every write failed, and the settings would be lost at each quit.
    if (code == SQLITE_OK && !readOnly && sqlite3_db_readonly(db_, "main") == 1) {
        code = SQLITE_CORRUPT;
        reason = "damaged: its header allows reading only";
    }
    // The table and the statements come before the journal mode so that a
    // file with a foreign table is turned down before anything is written to it.
    if (code == SQLITE_OK && !readOnly) {
        code = run(db_, ("CREATE TABLE IF NOT EXISTS " + std::string(kTable)).c_str());
    }
    std::vector<std::pair<const char*, sqlite3_stmt**>> statements = {{kSelect, &select_}};
    if (!readOnly) {
        statements.insert(statements.end(),
                          {{kUpsert, &upsert_}, {kDelete, &delete_}, {kDeleteAll, &deleteAll_}});
    }
    for (const auto& [sql, statement] : statements) {
        if (code == SQLITE_OK) {
            code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        }
    }
    if (code == SQLITE_OK && !readOnly) {
        code = checkOwnTable(db_, reason);
    }
    // Where WAL is unsupported (some network file systems) SQLite keeps its
    // old journal mode and the store still works, so the result goes unread.
    if (code == SQLITE_OK && !readOnly) {
        code = run(db_, "PRAGMA journal_mode = WAL");
    }
    if (code == SQLITE_OK && !readOnly) {
        code = run(db_, "PRAGMA synchronous = NORMAL");
    }
    if (code != SQLITE_OK) {
        if (reason.empty()) {
            reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        }
        disconnect();
    }
    return code;
}

void KeyValueStore::disconnect() {
    for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    // Closing the last connection also folds the write-ahead log back into the file.
    [[maybe_unused]] const int code = sqlite3_close(db_);
    assert(code == SQLITE_OK);
    db_ = nullptr;
}

void KeyValueStore::logFailure(const std::string& what) const {
    Log::error("settings file " + file_.string() + ": cannot " + what + " (" + sqlite3_errmsg(db_) +
               ")");
}

bool KeyValueStore::find(std::string_view key) const {
    const int bound = bindText(select_, 1, key);
    const int code = bound == SQLITE_OK ? sqlite3_step(select_) : bound;
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        logFailure("read " + quoted(key));
    }
    return code == SQLITE_ROW;
}

std::optional<KeyValueStore::Value> KeyValueStore::read(std::string_view key) const {
    if (pending_.decides(key)) {
        const Value* value = pending_.find(key);
        return value != nullptr ? std::optional<Value>(*value) : std::nullopt;
    }
    if (select_ == nullptr) {
        return std::nullopt;
    }
    const ResetOnExit reset{select_};
    if (!find(key)) {
        return std::nullopt;
    }
    switch (sqlite3_column_type(select_, 0)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(select_, 0);
            // Only another program could have stored a wider integer; cutting
            // it down would make up a value nobody wrote.
            if (value < std::numeric_limits<int32_t>::min() ||
                value > std::numeric_limits<int32_t>::max()) {
                return std::nullopt;
            }
            return static_cast<int32_t>(value);
        }
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
            if (text == nullptr) {
                logFailure("read " + quoted(key));
                return std::nullopt;
            }
            return std::string(text, static_cast<size_t>(sqlite3_column_bytes(select_, 0)));
        }
        default:
            return std::nullopt;
    }
}

int32_t KeyValueStore::getInt(std::string_view key, int32_t defaultValue) const {
    const std::optional<Value> value = read(key);
    const int32_t* number = value ? std::get_if<int32_t>(&*value) : nullptr;
    return number != nullptr ? *number : defaultValue;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view defaultValue) const {
    std::optional<Value> value = read(key);
    std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text != nullptr ? std::move(*text) : std::string(defaultValue);
}

bool KeyValueStore::hasKey(std::string_view key) const {
    if (pending_.decides(key)) {
        return pending_.find(key) != nullptr;
    }
    if (select_ == nullptr) {
        return false;
    }
    const ResetOnExit reset{select_};
    return find(key);
}

void KeyValueStore::setInt(std::string_view key, int32_t value) {
    save(key, Value(value));
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    save(key, Value(std::string(value)));
}

void KeyValueStore::deleteKey(std::string_view key) {
    save(key, std::nullopt);
}

void KeyValueStore::deleteAll() {
    ++changeCount_;
    ChangeLog::noteDeleteAll(ChangeLog::Stage::Writing);
    if (!writable()) {
        pending_.eraseAll();
        logUnsaved("the deletion of every setting");
        return;
    }
    const bool othersPending = !pending_.empty();
    std::string reason;
    if (!othersPending && finishWrite(deleteAll_, SQLITE_OK, reason)) {
        ChangeLog::noteDeleteAll(ChangeLog::Stage::Saved);
        return;
    }
    pending_.eraseAll();
    afterKeeping("the deletion of every setting", othersPending, reason);
}

void KeyValueStore::save(std::string_view key, PendingChanges::Change change) {
    ++changeCount_;
    ChangeLog::note(ChangeLog::Stage::Writing, key, change);
    if (!writable()) {
        const bool named = pending_.changes().contains(key);
        pending_.set(key, std::move(change));
        if (!named) {
            logUnsaved(quoted(key));
        }
        return;
    }
    const bool othersPending = !pending_.empty();
    std::string reason;
    if (!othersPending && write(key, change, reason)) {
        ChangeLog::note(ChangeLog::Stage::Saved, key, change);
        return;
    }
    pending_.set(key, std::move(change));
    afterKeeping(quoted(key), othersPending, reason);
}

bool KeyValueStore::write(std::string_view key, const PendingChanges::Change& change,
                          std::string& reason) {
    if (!change.has_value()) {
        return finishWrite(delete_, bindText(delete_, 1, key), reason);
    }
    int bound = bindText(upsert_, 1, key);
    if (bound == SQLITE_OK) {
        const auto* number = std::get_if<int32_t>(&*change);
        bound = number != nullptr ? sqlite3_bind_int(upsert_, 2, *number)
                                  : bindText(upsert_, 2, std::get<std::string>(*change));
    }
    return finishWrite(upsert_, bound, reason);
}

void KeyValueStore::afterKeeping(const std::string& what, bool othersPending,
                                 const std::string& reason) {
    if (othersPending) {
        writePending();
    } else {
        Log::warning("settings file " + file_.string() + ": cannot save " + what + " now (" +
                     reason + "); keeping it to write with the next change");
    }
}

void KeyValueStore::logUnsaved(const std::string& what) const {
    // With no file at all, opening already said that settings last only for this run.
    if (db_ != nullptr) {
        Log::warning("cannot save " + what + " to the read-only settings file " + file_.string() +
                     "; keeping it until the game quits");
    }
}

bool KeyValueStore::writePending() {
    std::string reason;
    bool written = run(db_, "BEGIN IMMEDIATE") == SQLITE_OK;
    if (written && pending_.erasesAll()) {
        written = finishWrite(deleteAll_, SQLITE_OK, reason);
    }
    for (const auto& [key, change] : pending_.changes()) {
        written = written && write(key, change, reason);
    }
    written = written && run(db_, "COMMIT") == SQLITE_OK;
    if (sqlite3_get_autocommit(db_) == 0) {
        run(db_, "ROLLBACK");
    }
    if (written) {
        ChangeLog::noteSaved(pending_);
        Log::info("settings file " + file_.string() + ": saved " + std::to_string(pending_.size()) +
                  " changes that had to wait");
        pending_.clear();
    }
    return written;
}

}  // namespace engine
