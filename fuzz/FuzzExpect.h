#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Stops the run when a property of the output does not hold, so that
// libFuzzer keeps the input that broke it.
inline void expect(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "fuzz: %s\n", what);
        std::abort();
    }
}

}  // namespace fuzz
