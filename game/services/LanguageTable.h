#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// One text of the language table: its key and its Chinese and English wording.
struct LanguageEntry {
    std::string key;
    std::string chinese;
    std::string english;
};

// The entries of the language table's text, in the order of its lines, each
// key once. Lines are split at line feeds and fields at "="; a UTF-8
// byte-order mark at the start is skipped; a line with fewer than three
// fields, an empty line or a repeated key is skipped with a log line.
std::vector<LanguageEntry> parseLanguageTable(std::string_view table);

}  // namespace game
