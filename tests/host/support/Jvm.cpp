#include "tests/host/support/Jvm.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/host/JniHost.h"

namespace testing_support {

JavaVM* Jvm::vm_ = nullptr;
JNIEnv* Jvm::env_ = nullptr;

namespace {

// Registered at start-up, before gtest_main runs the tests.
[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new Jvm);

// Ends the run as failed. A failed environment would make gtest report every
// test as skipped, which CTest does not count as a failure.
[[noreturn]] void stopRun(const std::string& reason) {
    std::fprintf(stderr, "host-tests: %s\n", reason.c_str());
    std::exit(EXIT_FAILURE);
}

}  // namespace

void Jvm::SetUp() {
    std::vector<std::string> options = {
        std::string("-Djava.class.path=") + SANDBOX_HOST_TEST_CLASSPATH,
        // The JVM checks every JNI call of the bridge: a fatal misuse aborts
        // the test, a lesser one prints "WARNING in native method".
        "-Xcheck:jni",
        "-Xmx64m",
        "-XX:+UseSerialGC",
    };
    std::vector<JavaVMOption> vmOptions;
    for (std::string& option : options) {
        vmOptions.push_back({option.data(), nullptr});
    }
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = static_cast<jint>(vmOptions.size());
    arguments.options = vmOptions.data();
    arguments.ignoreUnrecognized = JNI_FALSE;

    void* env = nullptr;
    const jint created = JNI_CreateJavaVM(&vm_, &env, &arguments);
    if (created != JNI_OK) {
        stopRun("the Java VM did not start (" + std::to_string(created) +
                "): the host bridge tests need the JDK, which scripts/deps installs "
                "(default-jdk-headless)");
    }
    env_ = static_cast<JNIEnv*>(env);
    jclass player = env_->FindClass(engine::JniHost::kPlayerClass);
    if (!player) {
        env_->ExceptionDescribe();
        stopRun(std::string("the Java test host is missing from ") + SANDBOX_HOST_TEST_CLASSPATH);
    }
    env_->DeleteLocalRef(player);
}

jclass Jvm::findClass(const char* name) {
    jclass type = env_->FindClass(name);
    expectNoException(std::string("finding ") + name);
    return type;
}

void Jvm::expectNoException(std::string_view context) {
    if (!env_->ExceptionCheck()) {
        return;
    }
    env_->ExceptionDescribe();
    env_->ExceptionClear();
    ADD_FAILURE() << "a Java exception while " << context << " (described above)";
}

}  // namespace testing_support
