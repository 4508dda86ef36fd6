#include "tests/host/support/Jvm.h"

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
    ASSERT_EQ(created, JNI_OK) << "the Java VM did not start (" << created
                               << "): the host bridge tests need the JDK, which scripts/deps "
                                  "installs (default-jdk-headless)";
    env_ = static_cast<JNIEnv*>(env);
    ASSERT_NE(findClass(engine::JniHost::kPlayerClass), nullptr)
        << "the Java test host is missing from " << SANDBOX_HOST_TEST_CLASSPATH;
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
