/*
 * Calls a method of a Java activity, found by its name and a signature built from the C++ types. A
 * call gets the thread's JNIEnv, opens a local frame, looks the method up, converts the argument,
 * invokes by result type and checks for an exception before it returns the value. A failure at one
 * of these steps ends the call with nullopt.
 */
#include "engine/host/JniActivity.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/host/detail/JniLocalFrame.h"
#include "engine/host/detail/JniSupport.h"

namespace engine {
namespace {

// An int argument with a Bool result gives "(I)Z". JNI matches this exactly, so a Java method that
// takes a long is not found.
std::string signatureOf(HostResultType result, const HostArgument& argument) {
    std::string signature = "(";
    if (std::holds_alternative<int32_t>(argument)) {
        signature += "I";
    } else if (std::holds_alternative<std::string>(argument)) {
        signature += "Ljava/lang/String;";
    }
    signature += ")";
    switch (result) {
        case HostResultType::Void:
            return signature + "V";
        case HostResultType::Int:
            return signature + "I";
        case HostResultType::Bool:
            return signature + "Z";
        case HostResultType::String:
            return signature + "Ljava/lang/String;";
    }
    return signature + "V";
}

}  // namespace

// The global reference outlives the caller's local one and is valid on every thread.
JniActivity::JniActivity(JavaVM* vm, JNIEnv* env, jobject activity)
    : vm_(vm), activity_(env->NewGlobalRef(activity)) {}

JniActivity::~JniActivity() {
    if (JNIEnv* env = jni::environment(vm_); env && activity_) {
        env->DeleteGlobalRef(activity_);
    }
}

std::optional<HostValue> JniActivity::call(std::string_view method, HostResultType result,
                                           const HostArgument& argument) {
    const std::string name(method);
    const std::string context = "host call \"" + name + "\"";
    JNIEnv* env = jni::environment(vm_);
    if (!env) {
        return std::nullopt;
    }
    // Frees the class, argument and result references on every return path below.
    jni::JniLocalFrame frame(env);
    if (!frame || !activity_) {
        jni::clearException(env, context);
        return std::nullopt;
    }

    const std::string signature = signatureOf(result, argument);
    jmethodID id =
        env->GetMethodID(env->GetObjectClass(activity_), name.c_str(), signature.c_str());
    if (!id) {
        // A failed lookup leaves a NoSuchMethodError pending, and most JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();
        Log::error(context + ": the activity has no method " + name + signature);
        return std::nullopt;
    }

    jvalue arguments[1] = {};
    if (const int32_t* number = std::get_if<int32_t>(&argument)) {
        arguments[0].i = *number;
    } else if (const std::string* text = std::get_if<std::string>(&argument)) {
        arguments[0].l = jni::newString(env, *text);
        if (!arguments[0].l) {
            return std::nullopt;
        }
    }

    // Stays monostate for a Void call, which Host::call reads as success.
    HostValue value;
    switch (result) {
        case HostResultType::Void:
            env->CallVoidMethodA(activity_, id, arguments);
            break;
        case HostResultType::Int:
            value = static_cast<int32_t>(env->CallIntMethodA(activity_, id, arguments));
            break;
        case HostResultType::Bool:
            value = env->CallBooleanMethodA(activity_, id, arguments) != JNI_FALSE;
            break;
        case HostResultType::String: {
            auto text = static_cast<jstring>(env->CallObjectMethodA(activity_, id, arguments));
            // After a throw the returned reference means nothing, so it is left alone and the
            // check below the switch reports the exception.
            if (!env->ExceptionCheck()) {
                if (!text) {
                    Log::error(context + " answered null");
                    return std::nullopt;
                }
                value = jni::toUtf8(env, text);
            }
            break;
        }
    }
    if (jni::clearException(env, context + " threw")) {
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
