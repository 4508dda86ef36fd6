#pragma once

#include <cstddef>

namespace app {

// The process's resident set in KiB, from /proc/self/statm; 0 where that
// cannot be read (not Linux).
size_t residentKiB();

}  // namespace app
