/*
 * Turns settings changes into single log lines, each built from a stage prefix, the quoted key and
 * a description of the change. The store calls in as it takes and commits changes, and one static
 * flag gates the output.
 */
#include "engine/store/ChangeLog.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string_view prefixOf(ChangeLog::Stage stage) {
    return stage == ChangeLog::Stage::Writing ? "settings: writing " : "settings: saved ";
}

// `text` between `quote`s, escaped so that a reader finds where it ends.
std::string enclosed(std::string_view text, char quote) {
    std::string result(1, quote);
    for (const char c : text) {
        // Escaping the break keeps one change on one log line.
        if (c == '\n') {
            result += "\\n";
            continue;
        }
        // The backslash is escaped too, so a text ending in one, like C:\, becomes "C:\\" and the
        // closing quote still reads as the end.
        if (c == '\\' || c == quote) {
            result += '\\';
        }
        result += c;
    }
    result += quote;
    return result;
}

std::string describe(const PendingChanges::Change& change) {
    if (!change.has_value()) {
        return "deleted";
    }
    if (const auto* number = std::get_if<int32_t>(&*change)) {
        return "= " + std::to_string(*number);
    }
    return "= " + enclosed(std::get<std::string>(*change), '"');
}

}  // namespace

void ChangeLog::note(Stage stage, std::string_view key, const PendingChanges::Change& change) {
    if (enabled_) {
        Log::info(std::string(prefixOf(stage)) + enclosed(key, '\'') + " " + describe(change));
    }
}

void ChangeLog::noteDeleteAll(Stage stage) {
    if (enabled_) {
        Log::info(std::string(prefixOf(stage)) + "all deleted");
    }
}

// The deletion comes first, matching the order in which KeyValueStore::writePending applies the
// batch.
void ChangeLog::noteSaved(const PendingChanges& changes) {
    if (changes.erasesAll()) {
        noteDeleteAll(Stage::Saved);
    }
    for (const auto& [key, change] : changes.changes()) {
        note(Stage::Saved, key, change);
    }
}

}  // namespace engine
