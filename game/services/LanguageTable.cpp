#include "game/services/LanguageTable.h"

#include <set>

#include "engine/core/Log.h"

namespace game {

namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(separator, begin);
        parts.push_back(text.substr(begin, end - begin));
        if (end == std::string_view::npos) {
            return parts;
        }
        begin = end + 1;
    }
}

}  // namespace

std::vector<LanguageEntry> parseLanguageTable(std::string_view table) {
    // Editors on Windows like to save the table with a byte-order mark,
    // which would otherwise become part of the first key.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (table.starts_with(kByteOrderMark)) {
        table.remove_prefix(kByteOrderMark.size());
    }
    std::vector<std::string_view> lines = split(table, '\n');
    // A line feed that ends the text closes its last line; it opens no new one.
    if (lines.size() > 1 && lines.back().empty()) {
        lines.pop_back();
    }
    std::vector<LanguageEntry> entries;
    std::set<std::string_view> keys;
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string lineNumber = std::to_string(index + 1);
        if (lines[index].empty()) {
            engine::Log::warning("language table line " + lineNumber + " is empty; skipped");
            continue;
        }
        const std::vector<std::string_view> fields = split(lines[index], '=');
        if (fields.size() < 3) {
            engine::Log::warning("language table line " + lineNumber +
                                 " has fewer than three fields; skipped");
            continue;
        }
        if (!keys.insert(fields[0]).second) {
            engine::Log::warning("language table line " + lineNumber + " repeats the key \"" +
                                 std::string(fields[0]) + "\"; the first one stays");
            continue;
        }
        entries.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2])});
    }
    return entries;
}

}  // namespace game
