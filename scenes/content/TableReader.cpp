/*
 * Turns the fields of one parsed TOML table into checked values, throwing ContentRefusal at the
 * first that is missing, mistyped or out of range. Each read by key goes through optional(), which
 * notes the key before looking it up; finish() compares the table's keys with that record, so it
 * belongs after the last read. Forms with a default first ask whether the key is there, then use
 * the required form.
 */
#include "scenes/content/TableReader.h"

#include <cmath>
#include <sstream>

namespace scenes {
namespace {

std::string quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

std::string shown(float value) {
    // Whole numbers as they are written, not as 1e+06.
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 1e9f) {
        // The 1e9 bound keeps the cast within int64_t: 1000000 gives "1000000", while 2.5 goes to
        // the stream below and gives "2.5".
        return std::to_string(static_cast<int64_t>(value));
    }
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

int64_t lineOf(const toml::node& node) {
    return static_cast<int64_t>(node.source().begin.line);
}

// The table is held by reference, so the parsed document must outlive the reader; the file name is
// copied.
TableReader::TableReader(const toml::table& table, std::string_view file)
    : table_(table), file_(file) {}

void TableReader::fail(const toml::node& at, std::string reason) const {
    throw ContentRefusal{ContentFault{file_, lineOf(at), std::move(reason)}};
}

void TableReader::failHere(std::string reason) const {
    fail(table_, std::move(reason));
}

const toml::node& TableReader::required(std::string_view key) {
    const toml::node* node = optional(key);
    if (!node) {
        failHere("missing field " + quoted(key));
    }
    return *node;
}

const toml::node* TableReader::optional(std::string_view key) {
    // Noted even when the key is absent, as finish() looks only at keys the table has.
    read_.emplace(key);
    return table_.get(key);
}

void TableReader::finish() const {
    for (const auto& [key, node] : table_) {
        if (!read_.contains(key.str())) {
            throw ContentRefusal{ContentFault{file_, static_cast<int64_t>(key.source().begin.line),
                                              "unknown key " + quoted(key.str())}};
        }
    }
}

bool TableReader::flag(std::string_view key) {
    const toml::node& node = required(key);
    if (!node.is_boolean()) {
        fail(node, quoted(key) + " must be true or false");
    }
    return node.as_boolean()->get();
}

bool TableReader::flag(std::string_view key, bool otherwise) {
    // The default stands in only for an absent key; one that is there with the wrong type is still
    // refused.
    return optional(key) ? flag(key) : otherwise;
}

float TableReader::number(const toml::node& node, std::string_view what, float min,
                          float max) const {
    if (!node.is_number()) {
        fail(node, std::string(what) + " must be a number");
    }
    // Should the node give no double, it becomes not-a-number, which the range check below
    // refuses.
    const double value = node.value<double>().value_or(NAN);
    // Written so that not-a-number is out of range too.
    if (!(value >= min && value <= max)) {
        fail(node, std::string(what) + " is out of range: " + shown(static_cast<float>(value)) +
                       " is not within " + shown(min) + " to " + shown(max));
    }
    return static_cast<float>(value);
}

float TableReader::number(std::string_view key, float min, float max) {
    return number(required(key), quoted(key), min, max);
}

float TableReader::number(std::string_view key, float min, float max, float otherwise) {
    // The default is returned without a range check, so it may lie outside min..max.
    return optional(key) ? number(key, min, max) : otherwise;
}

int32_t TableReader::integer(std::string_view key, int32_t min, int32_t max) {
    const toml::node& node = required(key);
    if (!node.is_integer()) {
        fail(node, quoted(key) + " must be a whole number");
    }
    // Compared at 64 bits before narrowing: 4294967297 cast to int32_t first would become 1 and
    // could pass.
    const int64_t value = node.as_integer()->get();
    if (value < min || value > max) {
        fail(node, quoted(key) + " is out of range: " + std::to_string(value) + " is not within " +
                       std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<int32_t>(value);
}

int32_t TableReader::integer(std::string_view key, int32_t min, int32_t max, int32_t otherwise) {
    return optional(key) ? integer(key, min, max) : otherwise;
}

std::string TableReader::text(std::string_view key) {
    const toml::node& node = required(key);
    if (!node.is_string()) {
        fail(node, quoted(key) + " must be a text in quotes");
    }
    std::string value = node.as_string()->get();
    if (value.empty()) {
        fail(node, quoted(key) + " must not be empty");
    }
    return value;
}

std::string TableReader::text(std::string_view key, std::string_view otherwise) {
    return optional(key) ? text(key) : std::string(otherwise);
}

// The result is a position in names, so reordering them changes what a file's text yields: with
// "a", "b", "c", the text "c" gives 2, and "d" is refused with "a, b, c" listed.
int32_t TableReader::choice(std::string_view key, std::initializer_list<std::string_view> names) {
    const std::string value = text(key);
    int32_t index = 0;
    std::string known;
    for (std::string_view name : names) {
        if (name == value) {
            return index;
        }
        known += (index++ == 0 ? "" : ", ") + std::string(name);
    }
    fail(required(key),
         quoted(key) + " is out of range: " + quoted(value) + " is none of " + known);
}

engine::Vec3 TableReader::vec3(const toml::node& node, std::string_view what, float min,
                               float max) const {
    const toml::array* values = node.as_array();
    if (!values || values->size() != 3) {
        fail(node, std::string(what) + " must be three numbers, [x, y, z]");
    }
    // Braces evaluate left to right, so the first bad component is the one reported, at its own
    // line when the list spans several.
    return {number(*values->get(0), what, min, max), number(*values->get(1), what, min, max),
            number(*values->get(2), what, min, max)};
}

engine::Vec3 TableReader::vec3(std::string_view key, float min, float max) {
    return vec3(required(key), quoted(key), min, max);
}

engine::Color TableReader::colour(const toml::node& node, std::string_view what) const {
    const toml::array* values = node.as_array();
    if (!values || values->size() != 4) {
        fail(node,
             std::string(what) + " must be four numbers from 0 to 1, [red, green, blue, opacity]");
    }
    return {number(*values->get(0), what, 0.0f, 1.0f), number(*values->get(1), what, 0.0f, 1.0f),
            number(*values->get(2), what, 0.0f, 1.0f), number(*values->get(3), what, 0.0f, 1.0f)};
}

engine::Color TableReader::colour(std::string_view key) {
    return colour(required(key), quoted(key));
}

const toml::table& TableReader::table(std::string_view key) {
    const toml::node& node = required(key);
    if (!node.is_table()) {
        fail(node, quoted(key) + " must be a table");
    }
    // finish() on this reader checks only its own table's keys; those inside the returned table
    // need a TableReader of their own.
    return *node.as_table();
}

const toml::array& TableReader::array(std::string_view key) {
    const toml::node& node = required(key);
    if (!node.is_array()) {
        fail(node, quoted(key) + " must be a list in [ ]");
    }
    return *node.as_array();
}

}  // namespace scenes
