#pragma once

#include <jni.h>

#include "engine/host/HostActivity.h"

namespace engine {

// The host's activity as a Java object. Methods are found by name and by
// the JNI signature that the argument and result types give ("(I)V",
// "()Ljava/lang/String;", ...); a missing method or a throwing call is
// logged, the Java exception cleared, and the call counts as failed.
class JniActivity final : public HostActivity {
public:
    // Holds `activity` (a reference of any kind) by a global reference of its own.
    JniActivity(JavaVM* vm, JNIEnv* env, jobject activity);
    ~JniActivity() override;
    JniActivity(const JniActivity&) = delete;
    JniActivity& operator=(const JniActivity&) = delete;

    std::optional<HostValue> call(std::string_view method, HostResultType result,
                                  const HostArgument& argument) override;

private:
    JavaVM* vm_;
    jobject activity_;
};

}  // namespace engine
