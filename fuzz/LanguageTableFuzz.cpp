// Reads arbitrary bytes as the language table, through the same parse the
// game uses, and checks that what comes out can be trusted: every key once,
// no line break or "=" inside a key, and a table built from the text that
// finds every entry's wording in both languages.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "fuzz/FuzzExpect.h"
#include "game/services/LanguageTable.h"
#include "game/services/LocalizationManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A broken line logs a warning; thousands of inputs a second would
    // spend their time on the terminal.
    engine::Log::setQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<game::LanguageEntry> entries = game::parseLanguageTable(text);

    std::set<std::string_view> keys;
    for (const game::LanguageEntry& entry : entries) {
        fuzz::expect(keys.insert(entry.key).second, "a key comes out twice");
        for (const std::string* field : {&entry.key, &entry.chinese, &entry.english}) {
            fuzz::expect(field->find_first_of("=\n") == std::string::npos,
                         "a field holds a separator");
        }
    }

    game::LocalizationManager table;
    table.load(text);
    for (const std::string language : {"zh", "en"}) {
        table.language = language;
        for (const game::LanguageEntry& entry : entries) {
            const std::string* found = table.GetValue(entry.key);
            fuzz::expect(found != nullptr, "a parsed key is not found");
            fuzz::expect(*found == (language == "zh" ? entry.chinese : entry.english),
                         "a key finds the wrong wording");
        }
        // Lookups of what the table does not hold give nothing, not a crash.
        for (const std::string_view absent : {std::string_view(), text}) {
            if (!keys.contains(absent)) {
                fuzz::expect(table.GetValue(absent) == nullptr, "an absent key is found");
            }
        }
    }
    return 0;
}
