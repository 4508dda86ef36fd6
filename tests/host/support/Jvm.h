#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <string_view>

namespace testing_support {

// The one Java VM of the test process, started before the first test with
// the Java test host on its class path. A process can start a JVM only
// once, so it is never destroyed. A JVM that does not start ends the run
// as failed, with the reason.
class Jvm : public ::testing::Environment {
public:
    static JavaVM* vm() { return vm_; }
    // The main thread's environment.
    static JNIEnv* env() { return env_; }

    // A class of the test host by its JNI name ("spacesandbox/testhost/BareActivity").
    static jclass findClass(const char* name);
    // Fails the current test, with the exception, when one is pending.
    static void expectNoException(std::string_view context);

    void SetUp() override;

private:
    static JavaVM* vm_;
    static JNIEnv* env_;
};

}  // namespace testing_support
