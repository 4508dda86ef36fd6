#include "scenes/content/OutsideQuotes.h"

#include <algorithm>

namespace scenes {
namespace {

// Scans TOML text as far as quotes and comments go: strings (basic and
// literal, on one line or many) and comments are passed over whole.
class QuoteScanner {
public:
    explicit QuoteScanner(std::string_view text) : text_(text) {}

    std::optional<int64_t> firstNonAscii() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '#') {
                skipTo('\n', false, false);
            } else if (c == '"' || c == '\'') {
                skipString(c);
            } else {
                if (static_cast<unsigned char>(c) >= 0x80) {
                    return line_;
                }
                step();
            }
        }
        return std::nullopt;
    }

private:
    void step() {
        line_ += text_[at_] == '\n';
        ++at_;
    }

    bool startsWith(std::string_view part) const { return text_.substr(at_).starts_with(part); }

    // Passes a string from its opening quote to just past its closing one,
    // or to the end of its line when a one-line string is not closed.
    void skipString(char quote) {
        const std::string_view triple(quote == '"' ? "\"\"\"" : "'''");
        const bool escapes = quote == '"';
        if (startsWith(triple)) {
            at_ += triple.size();
            while (at_ < text_.size() && !startsWith(triple)) {
                skipOne(escapes);
            }
            at_ = std::min(text_.size(), at_ + triple.size());
            return;
        }
        ++at_;
        skipTo(quote, escapes, true);
    }

    // Passes bytes up to `end` (past it when `pastEnd`), stopping at a line
    // break either way.
    void skipTo(char end, bool escapes, bool pastEnd) {
        while (at_ < text_.size() && text_[at_] != end && text_[at_] != '\n') {
            skipOne(escapes);
        }
        if (pastEnd && at_ < text_.size() && text_[at_] == end) {
            ++at_;
        }
    }

    void skipOne(bool escapes) {
        if (escapes && text_[at_] == '\\' && at_ + 1 < text_.size()) {
            step();
        }
        step();
    }

    std::string_view text_;
    size_t at_ = 0;
    int64_t line_ = 1;
};

}  // namespace

std::optional<int64_t> lineOfNonAsciiOutsideQuotes(std::string_view text) {
    return QuoteScanner(text).firstNonAscii();
}

}  // namespace scenes
