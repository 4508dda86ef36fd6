/*
 * Copies a Java string array into UTF-8 strings, keeping order and length.
 */
#include "engine/host/JniStrings.h"

#include "engine/host/detail/JniSupport.h"

namespace engine::jni {

std::vector<std::string> utf8Strings(JNIEnv* env, jobjectArray strings) {
    std::vector<std::string> result;
    const jsize count = strings ? env->GetArrayLength(strings) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto text = static_cast<jstring>(env->GetObjectArrayElement(strings, i));
        result.push_back(text ? toUtf8(env, text) : "");
        if (text) {
            // Freed inside the loop, or a long array would pile up one local reference for each
            // element.
            env->DeleteLocalRef(text);
        }
    }
    return result;
}

}  // namespace engine::jni
