#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hardstop {

// A key's value in the settings file, or none when the file does not hold it.
using StoredValue = std::optional<std::variant<int32_t, std::string>>;
using StoredSettings = std::map<std::string, StoredValue, std::less<>>;

std::string describe(const StoredValue& value);

// What the settings file may hold after runs of the game, followed through
// the change lines of their logs (a run with --log-settings). A change noted
// as saved is what its key must hold from then on; a change noted as being
// written may have reached the file or not, so either the value before it
// or its own is right.
class ExpectedSettings {
public:
    // Follows the change lines of a run's log, in order. A last line without
    // its line break was cut by a kill and counts as unwritten.
    void follow(std::string_view log);

    // The keys whose stored value is none of those they may hold, each with
    // what it holds and what it may hold; empty when the file is right.
    std::vector<std::string> mismatches(const StoredSettings& stored) const;

    // After a check: the file holds `stored`, which is what later runs start from.
    void settle(const StoredSettings& stored);

    // Lets each key also hold any value that `other`'s runs wrote to it: a
    // second copy of the game on the same file may overwrite this one's.
    void allowAlso(const ExpectedSettings& other);

    // How many changes were noted as saved, over all runs followed.
    int savedCount() const { return savedCount_; }

private:
    void allow(const std::string& key, const StoredValue& value);
    // Applies one noted change.
    void apply(bool saved, const std::optional<std::string>& key, const StoredValue& value);
    // Every value a key may hold; a key that is not here must be absent.
    std::vector<StoredValue>& allowed(const std::string& key);

    std::map<std::string, std::vector<StoredValue>, std::less<>> allowed_;
    // Every value the runs followed wrote to each key, and whether they
    // deleted every key.
    std::map<std::string, std::vector<StoredValue>, std::less<>> written_;
    bool deletedAll_ = false;
    int savedCount_ = 0;
};

}  // namespace hardstop
