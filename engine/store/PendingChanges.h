#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Changes to the settings that are not in the file (yet): a deletion of
// every key, if there was one, comes before the latest change of each key
// since. Reads look here before they look in the file.
class PendingChanges {
public:
    using Value = std::variant<int32_t, std::string>;
    // A value to store, or none to delete the key.
    using Change = std::optional<Value>;

    void set(std::string_view key, Change change);
    void eraseAll();
    // After the changes reached the file.
    void clear();

    bool empty() const { return !erasesAll_ && changes_.empty(); }
    size_t size() const { return changes_.size() + (erasesAll_ ? 1 : 0); }

    // True when the changes decide what `key` holds, so the file has no say.
    bool decides(std::string_view key) const;
    // The value the changes give `key`; nullptr when they delete it or do not decide it.
    const Value* find(std::string_view key) const;

    bool erasesAll() const { return erasesAll_; }
    const std::map<std::string, Change, std::less<>>& changes() const { return changes_; }

private:
    bool erasesAll_ = false;
    std::map<std::string, Change, std::less<>> changes_;
};

}  // namespace engine
