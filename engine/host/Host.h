#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/HostActivity.h"

namespace engine {

class HostMessageQueue;

// The app's native side (the Android activity). Calls go to methods of the
// current activity by name; messages back arrive through HostMessageQueue.
class Host {
public:
    virtual ~Host() = default;

    virtual bool isAndroid() const = 0;
    // The current activity, looked up afresh on every call (nothing is
    // cached); nullptr when there is none.
    virtual std::unique_ptr<HostActivity> currentActivity() = 0;
    // The engine that installs this host hands over the queue its messages
    // go to, for as long as the host lives. A host that sends none ignores it.
    virtual void connectMessages(HostMessageQueue& /*messages*/) {}

    // Looks up the current activity and calls `method` on it. nullopt when
    // the call failed: no activity, no such method, or it threw.
    std::optional<HostValue> callActivity(std::string_view method, HostResultType result,
                                          const HostArgument& argument);

    // Typed forms of callActivity; `call` is true when the call went through.
    bool call(std::string_view method, const HostArgument& argument = {});
    std::optional<int32_t> callInt(std::string_view method, const HostArgument& argument = {});
    std::optional<bool> callBool(std::string_view method, const HostArgument& argument = {});
    std::optional<std::string> callString(std::string_view method,
                                          const HostArgument& argument = {});
};

}  // namespace engine
