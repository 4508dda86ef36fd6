#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// Helpers at the JNI edge of the host bridge, shared by its parts. Only the
// engine's own sources see the JDK's headers.
namespace engine::jni {

// The calling thread's JNI environment, attaching the thread to `vm` first
// when it is not attached; a thread attached here is detached when it ends.
// nullptr, with a log line, when the thread cannot be attached.
JNIEnv* environment(JavaVM* vm);

// When a Java exception is pending: logs "<context>: <the exception>",
// clears it and returns true.
bool clearException(JNIEnv* env, std::string_view context);

// UTF-8 text as a Java string (Java keeps UTF-16; the JNI's own "UTF" is a
// modified form that differs outside the basic plane). Malformed bytes
// become U+FFFD. nullptr, with a log line, when Java is out of memory.
jstring newString(JNIEnv* env, std::string_view utf8);
// A Java string as UTF-8; a lone surrogate becomes U+FFFD.
std::string toUtf8(JNIEnv* env, jstring text);

}  // namespace engine::jni
