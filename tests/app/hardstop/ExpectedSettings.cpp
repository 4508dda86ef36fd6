/*
 * Works out from the logs of runs which values each setting may hold in the store if a run ended
 * between announcing a write and confirming it. follow splits a log into lines, parseChange reads
 * the change in a line, and apply updates the sets: "writing" adds a possible value, "saved"
 * leaves just that one. mismatches then holds a real store against the sets. settle starts over
 * from such a store, and allowAlso adds what another log's run wrote.
 */
#include "tests/app/hardstop/ExpectedSettings.h"

#include <algorithm>

namespace hardstop {
namespace {

constexpr std::string_view kWriting = "settings: writing ";
constexpr std::string_view kSaved = "settings: saved ";
constexpr std::string_view kAllDeleted = "all deleted";

struct Change {
    bool saved = false;
    // None for a deletion of every key.
    std::optional<std::string> key;
    // None when the key was deleted.
    StoredValue value;
};

// The text between the quote at `text`'s front and its closing quote,
// unescaped, with `text` moved past it; none when it does not close.
std::optional<std::string> takeQuoted(std::string_view& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // Whatever character comes first counts as the quote, so one function reads both 'key' and
    // "value".
    const char quote = text.front();
    std::string result;
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == quote) {
            // Drops both quotes with the content: for 'ab' the closing quote is at index 3 and
            // four characters go.
            text.remove_prefix(i + 1);
            return result;
        }
        // A backslash followed by n becomes a newline; before any other character it is dropped
        // and that character kept, so an escaped quote does not end the text.
        if (c == '\\' && i + 1 < text.size()) {
            ++i;
            result += text[i] == 'n' ? '\n' : text[i];
        } else {
            result += c;
        }
    }
    return std::nullopt;
}

std::optional<int32_t> parseInt(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        size_t used = 0;
        const long value = std::stol(std::string(text), &used);
        // stol stops quietly at the first character it cannot use, so "12x" is refused by
        // comparing the length used. Text with no number at all makes it throw, which also ends as
        // none.
        return used == text.size() ? std::optional<int32_t>(static_cast<int32_t>(value))
                                   : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The change a log line's text notes; none for any other line.
std::optional<Change> parseChange(std::string_view text) {
    Change change;
    if (text.starts_with(kWriting)) {
        text.remove_prefix(kWriting.size());
    } else if (text.starts_with(kSaved)) {
        text.remove_prefix(kSaved.size());
        change.saved = true;
    } else {
        return std::nullopt;
    }
    // No key can be mistaken for this text, because keys are quoted.
    if (text == kAllDeleted) {
        return change;
    }
    change.key = takeQuoted(text);
    if (!change.key) {
        return std::nullopt;
    }
    // takeQuoted has moved `text` past the key, so what is left begins with the space after the
    // closing quote.
    if (text == " deleted") {
        return change;
    }
    if (!text.starts_with(" = ")) {
        return std::nullopt;
    }
    text.remove_prefix(3);
    // Quotes decide the type: "5" in quotes is a string, a bare 5 an integer. Anything left after
    // the closing quote disqualifies the line.
    if (text.starts_with('"')) {
        std::optional<std::string> value = takeQuoted(text);
        if (!value || !text.empty()) {
            return std::nullopt;
        }
        change.value = std::move(*value);
    } else if (const std::optional<int32_t> value = parseInt(text)) {
        change.value = *value;
    } else {
        return std::nullopt;
    }
    return change;
}

void addOnce(std::vector<StoredValue>& values, const StoredValue& value) {
    if (std::find(values.begin(), values.end(), value) == values.end()) {
        values.push_back(value);
    }
}

// A log line's text, after its time stamp ("2026-12-23 18:55:01.123 ").
std::string_view textOf(std::string_view line) {
    // The stamp is 10 characters of date, a space, 12 of time and a space, 24 in all. A line no
    // longer than that yields empty text, which is no change.
    constexpr size_t kStamp = 24;
    return line.size() > kStamp ? line.substr(kStamp) : std::string_view();
}

}  // namespace

std::string describe(const StoredValue& value) {
    if (!value) {
        return "absent";
    }
    if (const auto* number = std::get_if<int32_t>(&*value)) {
        return std::to_string(*number);
    }
    // The quotes keep the string "5" apart from the number 5 in a mismatch report.
    return "\"" + std::get<std::string>(*value) + "\"";
}

std::vector<StoredValue>& ExpectedSettings::allowed(const std::string& key) {
    // A key the runs have not named yet was absent.
    return allowed_.try_emplace(key, std::vector<StoredValue>{std::nullopt}).first->second;
}

void ExpectedSettings::allow(const std::string& key, const StoredValue& value) {
    addOnce(allowed(key), value);
}

void ExpectedSettings::follow(std::string_view log) {
    while (!log.empty()) {
        const size_t end = log.find('\n');
        // A last line without its newline may have been cut short, so it is not trusted as a
        // change.
        if (end == std::string_view::npos) {
            return;
        }
        const std::optional<Change> change = parseChange(textOf(log.substr(0, end)));
        log.remove_prefix(end + 1);
        if (!change) {
            continue;
        }
        apply(change->saved, change->key, change->value);
    }
}

// For a key not seen before, "writing 5" gives absent or 5, since the write may not have reached
// the store; "saved 5" then leaves 5 alone.
void ExpectedSettings::apply(bool saved, const std::optional<std::string>& key,
                             const StoredValue& value) {
    savedCount_ += saved ? 1 : 0;
    if (key) {
        // written_ keeps values that a later save drops from allowed_; allowAlso relies on that.
        addOnce(written_[*key], value);
        if (saved) {
            allowed(*key) = {value};
        } else {
            allow(*key, value);
        }
        return;
    }
    deletedAll_ = true;
    // Keys not in allowed_ need no entry, as an unnamed key is taken to be absent anyway.
    for (auto& [name, values] : allowed_) {
        if (saved) {
            values = {std::nullopt};
        } else {
            addOnce(values, std::nullopt);
        }
    }
}

std::vector<std::string> ExpectedSettings::mismatches(const StoredSettings& stored) const {
    std::vector<std::string> found;
    const auto check = [&found](const std::string& key, const StoredValue& value,
                                const std::vector<StoredValue>& values) {
        if (std::find(values.begin(), values.end(), value) != values.end()) {
            return;
        }
        std::string line = "'" + key + "' holds " + describe(value) + ", expected";
        for (const StoredValue& allowedValue : values) {
            line += " " + describe(allowedValue);
        }
        found.push_back(line);
    };
    // A stored key that no log named is reported as expected absent.
    const std::vector<StoredValue> absentOnly{std::nullopt};
    for (const auto& [key, value] : stored) {
        const auto known = allowed_.find(key);
        check(key, value, known != allowed_.end() ? known->second : absentOnly);
    }
    // The loop above sees only stored keys; this one catches those missing from the store that had
    // to hold a value.
    for (const auto& [key, values] : allowed_) {
        if (!stored.contains(key)) {
            check(key, std::nullopt, values);
        }
    }
    return found;
}

// The store's present content becomes the sole expectation. savedCount_ is left as it is and goes
// on counting.
void ExpectedSettings::settle(const StoredSettings& stored) {
    allowed_.clear();
    written_.clear();
    deletedAll_ = false;
    for (const auto& [key, value] : stored) {
        allowed_[key] = {value};
    }
}

void ExpectedSettings::allowAlso(const ExpectedSettings& other) {
    // Reads written_ rather than allowed_, so values the other run later overwrote are accepted
    // too.
    for (const auto& [key, values] : other.written_) {
        for (const StoredValue& value : values) {
            allow(key, value);
        }
    }
    // A deletion of everything names no key, so absent becomes possible for all keys known here.
    if (other.deletedAll_) {
        for (auto& [key, values] : allowed_) {
            addOnce(values, std::nullopt);
        }
    }
}

}  // namespace hardstop
