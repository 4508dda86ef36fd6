#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <cassert>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Long enough to ride out another copy of the game committing, short enough
// not to freeze a frame for long when it holds the file.
constexpr int kBusyTimeoutMs = 250;

// Without a declared type the value column keeps what was bound, so an
// integer and a string stay told apart.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
    "WITHOUT ROWID";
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

// True for errors that say the file itself cannot be used. A busy, full or
// failing disk is not the file's fault, so the file is left where it is.
bool isDamage(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_INTERRUPT:
            return false;
        default:
            return true;
    }
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// True when something, even a dangling link, sits at `path`.
bool occupied(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Renames `file` and the -wal and -shm files SQLite keeps beside it to an
// unused "<file>.corrupt-<UTC time>" name; the new name of `file`, or nothing
// with `error` set. The companions move too because SQLite would otherwise
// replay an old write-ahead log into the fresh file.
std::optional<fs::path> moveAside(const fs::path& file, std::error_code& error) {
    const fs::path base = withSuffix(file, ".corrupt-" + utcStamp());
    fs::path aside = base;
    for (int n = 2; occupied(aside); ++n) {
        aside = withSuffix(base, "-" + std::to_string(n));
    }
    fs::rename(file, aside, error);
    if (error) {
        return std::nullopt;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from = withSuffix(file, companion);
        if (occupied(from)) {
            fs::rename(from, withSuffix(aside, companion), error);
            if (error) {
                return std::nullopt;
            }
        }
    }
    return aside;
}

std::string quoted(std::string_view key) {
    return "'" + std::string(key) + "'";
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    open();
}

KeyValueStore::~KeyValueStore() {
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
        const int code = connect(file_.string(), true, reason);
        if (code == SQLITE_OK) {
            return;
        }
        if (isDamage(code) && occupied(file_)) {
            if (const std::optional<fs::path> aside = moveAside(file_, error)) {
                Log::warning("the settings file " + file_.string() + " cannot be used (" + reason +
                             "); moved it aside to " + aside->string() +
                             " and started with fresh settings");
                if (connect(file_.string(), true, reason) == SQLITE_OK) {
                    return;
                }
            } else {
                reason += "; cannot move it aside: " + error.message();
            }
        }
    }
    Log::error("cannot open the settings file " + file_.string() + " (" + reason +
               "); settings will last only until the game quits");
    if (connect(":memory:", false, reason) != SQLITE_OK) {
        Log::error("cannot keep settings even in memory (" + reason +
                   "); every setting reads as its default");
    }
}

int KeyValueStore::connect(const std::string& name, bool persistent, std::string& reason) {
    assert(db_ == nullptr);
    reason.clear();
    int code =
        sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        std::optional<std::string> check;
        // Reading every page once up front finds damage now, while the file
        // can still be replaced, and not halfway through a game.
        code = persistent ? run(db_, "PRAGMA quick_check", &check) : SQLITE_OK;
        if (code == SQLITE_OK && persistent && check != "ok") {
            code = SQLITE_CORRUPT;
            reason = "damaged: " + check.value_or("no result from the check");
        }
    }
    // The table and the statements come before the journal mode so that a
    // file with a foreign table is turned down before anything is written to it.
    if (code == SQLITE_OK) {
        code = run(db_, kCreateTable);
    }
    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {kSelect, &select_}, {kUpsert, &upsert_}, {kDelete, &delete_}, {kDeleteAll, &deleteAll_}};
    for (const auto& [sql, statement] : statements) {
        if (code == SQLITE_OK) {
            code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        }
    }
    // Where WAL is unsupported (some network file systems) SQLite keeps its
    // old journal mode and the store still works, so the result goes unread.
    if (code == SQLITE_OK && persistent) {
        code = run(db_, "PRAGMA journal_mode = WAL");
    }
    if (code == SQLITE_OK) {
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

int KeyValueStore::step(sqlite3_stmt* statement, std::string_view key, int bound) const {
    const int code = bound == SQLITE_OK ? bindText(statement, 1, key) : bound;
    return code == SQLITE_OK ? sqlite3_step(statement) : code;
}

void KeyValueStore::logFailure(const std::string& what) const {
    Log::error("settings file " + file_.string() + ": cannot " + what + " (" + sqlite3_errmsg(db_) +
               ")");
}

bool KeyValueStore::find(std::string_view key) const {
    const int code = step(select_, key, SQLITE_OK);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        logFailure("read " + quoted(key));
    }
    return code == SQLITE_ROW;
}

int32_t KeyValueStore::getInt(std::string_view key, int32_t defaultValue) const {
    if (select_ == nullptr) {
        return defaultValue;
    }
    const ResetOnExit reset{select_};
    if (!find(key) || sqlite3_column_type(select_, 0) != SQLITE_INTEGER) {
        return defaultValue;
    }
    const sqlite3_int64 value = sqlite3_column_int64(select_, 0);
    // Only another program could have stored a wider integer; cutting it down
    // would make up a value nobody wrote.
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        return defaultValue;
    }
    return static_cast<int32_t>(value);
}

void KeyValueStore::setInt(std::string_view key, int32_t value) {
    if (upsert_ == nullptr) {
        return;
    }
    const ResetOnExit reset{upsert_};
    if (step(upsert_, key, sqlite3_bind_int(upsert_, 2, value)) != SQLITE_DONE) {
        logFailure("save " + quoted(key));
    }
}

std::string KeyValueStore::getString(std::string_view key, std::string_view defaultValue) const {
    if (select_ == nullptr) {
        return std::string(defaultValue);
    }
    const ResetOnExit reset{select_};
    if (!find(key) || sqlite3_column_type(select_, 0) != SQLITE_TEXT) {
        return std::string(defaultValue);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    if (text == nullptr) {
        logFailure("read " + quoted(key));
        return std::string(defaultValue);
    }
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(select_, 0)));
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    if (upsert_ == nullptr) {
        return;
    }
    const ResetOnExit reset{upsert_};
    if (step(upsert_, key, bindText(upsert_, 2, value)) != SQLITE_DONE) {
        logFailure("save " + quoted(key));
    }
}

bool KeyValueStore::hasKey(std::string_view key) const {
    if (select_ == nullptr) {
        return false;
    }
    const ResetOnExit reset{select_};
    return find(key);
}

void KeyValueStore::deleteKey(std::string_view key) {
    if (delete_ == nullptr) {
        return;
    }
    const ResetOnExit reset{delete_};
    if (step(delete_, key, SQLITE_OK) != SQLITE_DONE) {
        logFailure("delete " + quoted(key));
    }
}

void KeyValueStore::deleteAll() {
    if (deleteAll_ == nullptr) {
        return;
    }
    const ResetOnExit reset{deleteAll_};
    if (sqlite3_step(deleteAll_) != SQLITE_DONE) {
        logFailure("delete every setting");
    }
}

}  // namespace engine
