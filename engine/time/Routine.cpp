#include "engine/time/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // The game has no exceptions of its own; one escaping a routine is a
    // fault in a library call. Log it and let the routine end.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::error(std::string("a routine ended with an exception: ") + error.what());
    } catch (...) {
        Log::error("a routine ended with an unknown exception");
    }
}

}  // namespace engine
