#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace scenes {

// The line (from 1) of the first byte that is not ASCII and stands outside
// quotes and comments, where TOML allows none; none when there is no such
// byte. The TOML reader is kept from such text: for some of those
// characters (U+00A1 to U+0499, U+3001 to U+3057 and others) its test for
// whitespace reaches code it marks as never reached.
std::optional<int64_t> lineOfNonAsciiOutsideQuotes(std::string_view text);

}  // namespace scenes
