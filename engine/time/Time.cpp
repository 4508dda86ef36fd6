/*
 * Hands out the installed clock, asserting that there is one.
 */
#include "engine/time/Time.h"

#include <cassert>

namespace engine {

Clock& Time::clock() {
    assert(installed_ && "Time is read while no engine runs");
    return *installed_;
}

}  // namespace engine
