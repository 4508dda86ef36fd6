#pragma once

#include <jni.h>

namespace engine::jni {

// Frees the local references made while it lives. The engine's threads
// call into Java without ever returning to it, so the JVM would otherwise
// keep every local reference they make.
class JniLocalFrame {
public:
    explicit JniLocalFrame(JNIEnv* env, jint capacity = 16)
        : env_(env), pushed_(env->PushLocalFrame(capacity) == JNI_OK) {}
    ~JniLocalFrame() {
        if (pushed_) {
            env_->PopLocalFrame(nullptr);
        }
    }
    // False when the frame could not be made; an OutOfMemoryError is then pending.
    explicit operator bool() const { return pushed_; }
    JniLocalFrame(const JniLocalFrame&) = delete;
    JniLocalFrame& operator=(const JniLocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool pushed_;
};

}  // namespace engine::jni
