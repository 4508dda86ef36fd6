/*
 * Reads a settings file through a SQLite connection and returns its entries with a verdict on the
 * file. The queries go through each(), which hands every row to a callback and returns an empty
 * string on success. A failed check or a failed read of the entries replaces `integrity`, so
 * comparing it with "ok" covers both.
 */
#include "tests/app/hardstop/SettingsFile.h"

#include <sqlite3.h>

namespace hardstop {
namespace {

// Runs `sql` and collects its rows with `row`; SQLite's message when it fails.
template <typename Row>
std::string each(sqlite3* db, const char* sql, Row row) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    // SQLITE_OK only lets the first step run; after that SQLITE_ROW keeps the loop going, and a
    // failed prepare skips it.
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            row(statement);
        }
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? std::string() : std::string(sqlite3_errmsg(db));
}

std::string text(sqlite3_stmt* statement, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length comes from SQLite, so text with a null character inside is kept whole.
    return bytes != nullptr ? std::string(bytes, sqlite3_column_bytes(statement, column))
                            : std::string();
}

}  // namespace

SettingsFile readSettingsFile(const std::filesystem::path& file) {
    SettingsFile result;
    if (!std::filesystem::exists(file)) {
        result.integrity = "ok";
        return result;
    }
    sqlite3* db = nullptr;
    // Read and write, as the game opens it: a log left by the kill is rolled
    // into what the connection sees, which a read-only one may not do.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        result.integrity = "cannot open: " + std::string(sqlite3_errmsg(db));
        // A failed open usually still leaves a connection to close, and its message had to be
        // copied first.
        sqlite3_close(db);
        return result;
    }
    sqlite3_busy_timeout(db, 5000);
    const std::string failed = each(db, "PRAGMA integrity_check", [&result](sqlite3_stmt* row) {
        // A damaged file can give several rows, which are joined with line breaks; a sound one
        // gives the single row "ok".
        result.integrity += (result.integrity.empty() ? "" : "\n") + text(row, 0);
    });
    if (!failed.empty()) {
        result.integrity = "cannot check: " + failed;
    }
    bool hasTable = false;
    each(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'entries'",
         [&hasTable](sqlite3_stmt*) { hasTable = true; });
    if (hasTable) {
        const std::string unread =
            each(db, "SELECT key, value FROM entries", [&result](sqlite3_stmt* row) {
                StoredValue value;
                // A number and a string stay different kinds of value, so 45 and "45" do not match
                // in ExpectedSettings.
                if (sqlite3_column_type(row, 1) == SQLITE_INTEGER) {
                    value = static_cast<int32_t>(sqlite3_column_int64(row, 1));
                } else {
                    value = text(row, 1);
                }
                result.entries[text(row, 0)] = std::move(value);
            });
        if (!unread.empty()) {
            result.integrity = "cannot read the entries: " + unread;
        }
    }
    sqlite3_close(db);
    return result;
}

}  // namespace hardstop
