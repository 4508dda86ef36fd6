#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace testing_support {

// The base of a parameterised test's case. Its name names the test (through
// CaseName) and is all that gtest prints of the case, which keeps the test
// names CTest discovers the same from run to run.
struct NamedCase {
    const char* name;
};

template <class Case>
requires std::derived_from<Case, NamedCase>
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Names each test of an instantiated suite after its case.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace testing_support
