#pragma once

#include <memory>

#include "tests/host/support/JavaTestHost.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// The headless engine on the JNI host, with a fresh recording activity of
// the Java test host installed as the current activity.
class JniEngineTest : public EngineTest {
protected:
    JniEngineTest();

    JavaTestHost javaHost;
};

}  // namespace testing_support
