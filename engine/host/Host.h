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

// The app's native side (the Android activity). Calls go to methods of the
// current activity by name; messages back arrive through HostMessageQueue.
class Host {
public:
    virtual ~Host() = default;

    virtual bool isAndroid() const = 0;
    // Calls `method` on the current activity, looked up afresh each time.
    // nullopt when the call failed: no activity, no such method, or it threw.
    virtual std::optional<HostValue> callActivity(std::string_view method, HostResultType result,
                                                  const HostArgument& argument) = 0;

    // Typed forms of callActivity.
    bool call(std::string_view method, const HostArgument& argument = {});
    std::optional<int32_t> callInt(std::string_view method, const HostArgument& argument = {});
    std::optional<bool> callBool(std::string_view method, const HostArgument& argument = {});
    std::optional<std::string> callString(std::string_view method,
                                          const HostArgument& argument = {});
};

// The host off Android: there is no activity, so every call fails.
class DesktopHost final : public Host {
public:
    bool isAndroid() const override { return false; }
    std::optional<HostValue> callActivity(std::string_view, HostResultType,
                                          const HostArgument&) override {
        return std::nullopt;
    }
};

}  // namespace engine
