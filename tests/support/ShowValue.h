#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

// A getter's answer as text, so that getters of every type fit one table of
// cases.
inline std::string show(bool value) {
    return value ? "true" : "false";
}
inline std::string show(int32_t value) {
    return std::to_string(value);
}
inline std::string show(const std::string& value) {
    return value;
}

}  // namespace testing_support
