#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// An argument of a host call: none, a 32-bit int or a string.
using HostArgument = std::variant<std::monostate, int32_t, std::string>;
// A result of a host call: nothing, a 32-bit int, a boolean or a string.
using HostValue = std::variant<std::monostate, int32_t, bool, std::string>;
enum class HostResultType : int32_t { Void, Int, Bool, String };

// The host's current activity, as found by one lookup. Keep it only as long
// as the call it was looked up for: the host may replace its activity at
// any time.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    // Calls the activity's method `method` taking `argument` and giving
    // `result`. nullopt when the call failed (no such method, or it threw);
    // the failure is logged.
    virtual std::optional<HostValue> call(std::string_view method, HostResultType result,
                                          const HostArgument& argument) = 0;
};

}  // namespace engine
