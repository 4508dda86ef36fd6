// The main of a benchmark executable. Settings such as the repetitions come
// from the command line, never from a benchmark's registration (which would
// win over the flag); an executable may give defaults, which any flag on the
// command line overrides.
#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <vector>

namespace bench {

// The command line with `defaults` in front of the user's flags: the library
// keeps the last value it reads for a flag, so the user's own one wins.
inline std::vector<char*> withDefaults(int argc, char** argv,
                                       std::initializer_list<const char*> defaults) {
    std::vector<char*> arguments{argv[0]};
    for (const char* flag : defaults) {
        // The library reads the flags and never writes to them.
        arguments.push_back(const_cast<char*>(flag));
    }
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    return arguments;
}

// Reads the command line after `defaults`; false, with the library's message,
// when it holds a flag the library does not know.
inline bool initialize(int argc, char** argv, std::initializer_list<const char*> defaults) {
    std::vector<char*> arguments = withDefaults(argc, argv, defaults);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    return !benchmark::ReportUnrecognizedArguments(count, arguments.data());
}

// Runs the benchmarks the command line selects, after `defaults`.
inline int runBenchmarks(int argc, char** argv, std::initializer_list<const char*> defaults) {
    if (!initialize(argc, argv, defaults)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
