/*
 * Turns a call by name into one lookup of the current activity and one call on it. The typed forms
 * share that path and differ only in the result type they ask for and how they unwrap the answer,
 * so a missing activity and a failed call look alike to their callers.
 */
#include "engine/host/Host.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Gives the value only when it holds exactly T: a failed call and an answer of another type both
// become nullopt.
template <class T>
std::optional<T> take(std::optional<HostValue> value) {
    if (value && std::holds_alternative<T>(*value)) {
        return std::get<T>(std::move(*value));
    }
    return std::nullopt;
}

}  // namespace

std::optional<HostValue> Host::callActivity(std::string_view method, HostResultType result,
                                            const HostArgument& argument) {
    const std::unique_ptr<HostActivity> activity = currentActivity();
    if (!activity) {
        Log::warning("host call \"" + std::string(method) + "\": there is no current activity");
        return std::nullopt;
    }
    return activity->call(method, result, argument);
}

bool Host::call(std::string_view method, const HostArgument& argument) {
    // A void call that went through answers an engaged optional holding monostate, so has_value()
    // alone tells success.
    return callActivity(method, HostResultType::Void, argument).has_value();
}

std::optional<int32_t> Host::callInt(std::string_view method, const HostArgument& argument) {
    return take<int32_t>(callActivity(method, HostResultType::Int, argument));
}

std::optional<bool> Host::callBool(std::string_view method, const HostArgument& argument) {
    return take<bool>(callActivity(method, HostResultType::Bool, argument));
}

std::optional<std::string> Host::callString(std::string_view method, const HostArgument& argument) {
    return take<std::string>(callActivity(method, HostResultType::String, argument));
}

}  // namespace engine
