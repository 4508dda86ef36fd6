/*
 * Gives the fixture's engine a JNI host on the test process's Java VM.
 */
#include "tests/host/support/JniEngineTest.h"

#include "engine/host/JniHost.h"
#include "tests/host/support/Jvm.h"

namespace testing_support {

JniEngineTest::JniEngineTest() {
    engine().setHost(std::make_unique<engine::JniHost>(Jvm::vm()));
}

}  // namespace testing_support
