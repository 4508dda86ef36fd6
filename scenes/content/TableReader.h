#pragma once

#include <toml++/toml.h>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "scenes/content/ContentFault.h"

namespace scenes {

// Thrown by a reader at the first fault of a file; the loader catches it.
struct ContentRefusal {
    ContentFault fault;
};

// Reads the fields of one table of a content file, each checked for its
// type and range. Every field is required unless read with a default;
// finish() refuses a key that no read asked for.
class TableReader {
public:
    TableReader(const toml::table& table, std::string_view file);

    bool flag(std::string_view key);
    bool flag(std::string_view key, bool otherwise);
    float number(std::string_view key, float min, float max);
    float number(std::string_view key, float min, float max, float otherwise);
    int32_t integer(std::string_view key, int32_t min, int32_t max);
    int32_t integer(std::string_view key, int32_t min, int32_t max, int32_t otherwise);
    std::string text(std::string_view key);
    std::string text(std::string_view key, std::string_view otherwise);
    // The index of the text among `names`.
    int32_t choice(std::string_view key, std::initializer_list<std::string_view> names);
    // Three numbers, each within min..max.
    engine::Vec3 vec3(std::string_view key, float min, float max);
    // Four numbers from 0 to 1: red, green, blue, opacity.
    engine::Color colour(std::string_view key);
    const toml::table& table(std::string_view key);
    const toml::array& array(std::string_view key);
    // The field's node, or nullptr when it is absent (and counted as read).
    const toml::node* optional(std::string_view key);

    // Refuses the first key nothing read.
    void finish() const;

    // Refuses the file at `at`'s line.
    [[noreturn]] void fail(const toml::node& at, std::string reason) const;
    [[noreturn]] void failHere(std::string reason) const;

    // The same checks on values that are not fields of this table.
    engine::Vec3 vec3(const toml::node& node, std::string_view what, float min, float max) const;
    engine::Color colour(const toml::node& node, std::string_view what) const;
    float number(const toml::node& node, std::string_view what, float min, float max) const;

    const toml::table& source() const { return table_; }
    std::string_view file() const { return file_; }

private:
    const toml::node& required(std::string_view key);

    const toml::table& table_;
    std::string file_;
    std::set<std::string, std::less<>> read_;
};

// The line a node starts on, from 1.
int64_t lineOf(const toml::node& node);

}  // namespace scenes
