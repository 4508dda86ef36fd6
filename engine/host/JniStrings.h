#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace engine::jni {

// A Java String[] as UTF-8, for native entry points outside the engine;
// every character survives (the JNI's own "UTF" differs beyond the basic
// plane). A null array gives none, a null element an empty string.
std::vector<std::string> utf8Strings(JNIEnv* env, jobjectArray strings);

}  // namespace engine::jni
