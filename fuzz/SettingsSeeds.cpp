// Writes the seed corpus of fuzz-settings-file into the folder it is given:
// settings files made by the store itself, damaged copies of them, and files
// whose table another program made.
// Usage: fuzz-settings-seeds FOLDER
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A file made by running `sql` on a new database, as another program would.
void writeForeign(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot make %s: %s\n", file.c_str(), sqlite3_errmsg(db));
    }
    sqlite3_close(db);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    engine::Log::setQuiet(true);

    { engine::KeyValueStore empty(folder / "empty.db"); }
    {
        engine::KeyValueStore few(folder / "few-keys.db");
        few.setInt("volume", 3);
        few.setInt("MuteInBackground", 0);
        few.setString("lang", "zh");
        few.setString("name", "玩家");
    }
    {
        // Enough rows to need more than one page of the table's tree.
        engine::KeyValueStore many(folder / "many-keys.db");
        for (int index = 0; index < 300; ++index) {
            const std::string key = "key" + std::to_string(index);
            if (index % 2 == 0) {
                many.setInt(key, index);
            } else {
                many.setString(key, std::string(static_cast<size_t>(index % 40), 'x'));
            }
        }
    }

    const std::string few = readAll(folder / "few-keys.db");
    const std::string many = readAll(folder / "many-keys.db");
    writeAll(folder / "few-keys-truncated.db", few.substr(0, few.size() / 2));
    writeAll(folder / "many-keys-truncated.db", many.substr(0, many.size() * 2 / 3));
    writeAll(folder / "header-only.db", few.substr(0, 100));
    // Byte 16 is the high byte of the page size; byte 18 the format's write
    // version; byte 28 the high byte of the page count, which the file's
    // length then contradicts.
    for (const size_t offset : {size_t{0}, size_t{16}, size_t{18}, size_t{28}}) {
        std::string flipped = few;
        flipped[offset] = static_cast<char>(flipped[offset] ^ 0x5a);
        writeAll(folder / ("few-keys-flipped-" + std::to_string(offset) + ".db"), flipped);
    }

    constexpr const char* kOwnColumns = "key TEXT PRIMARY KEY NOT NULL, value NOT NULL";
    writeForeign(
        folder / "foreign-extra-column.db",
        (std::string("CREATE TABLE entries (") + kOwnColumns + ", extra NOT NULL) WITHOUT ROWID")
            .c_str());
    writeForeign(folder / "foreign-trigger.db",
                 (std::string("CREATE TABLE entries (") + kOwnColumns +
                  ") WITHOUT ROWID; CREATE TRIGGER refuse BEFORE INSERT ON entries "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                     .c_str());
    // Values the store never writes: a wide integer, a blob, a real.
    writeForeign(folder / "foreign-values.db",
                 (std::string("CREATE TABLE entries (") + kOwnColumns +
                  ") WITHOUT ROWID; INSERT INTO entries VALUES ('volume', 99999999999), "
                  "('lang', x'00ff'), ('name', 1.5)")
                     .c_str());
    return 0;
}
