/*
 * Controls activity objects of the Java test host through JNI: setters write answers into fields,
 * utf16() and takeCalls() read back what Java recorded, and the send functions make Java originate
 * messages. Which activity is current is one static field of the player class, written through
 * setCurrentActivity(). The code uses Jvm::env(), so it belongs on the main thread. That thread
 * does not return to Java between calls, so local references are deleted by hand, while global
 * ones last as long as the JavaTestHost.
 */
#include "tests/host/support/JavaTestHost.h"

#include <gtest/gtest.h>

#include "engine/host/JniHost.h"
#include "tests/host/support/Jvm.h"

namespace testing_support {
namespace {

constexpr const char* kActivityClass = "spacesandbox/testhost/RecordingActivity";
constexpr const char* kBareClass = "spacesandbox/testhost/BareActivity";

// JNI names a constructor "<init>" and gives it the result type void. The object comes back as a
// local reference, which the caller deletes.
jobject newObject(JNIEnv* env, jclass type) {
    jobject object = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    Jvm::expectNoException("making a test activity");
    return object;
}

// Java's "modified UTF-8", which is UTF-8 for the basic plane: the calls the
// tests read back hold nothing beyond it.
std::string utf8Of(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // The characters belong to the VM until they are released, so they are copied first.
    std::string result(chars);
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

}  // namespace

JavaTestHost::JavaTestHost() {
    JNIEnv* env = Jvm::env();
    jclass type = Jvm::findClass(kActivityClass);
    // The global reference keeps the class loaded, which keeps the field and method ids looked up
    // from it valid.
    type_ = static_cast<jclass>(env->NewGlobalRef(type));
    jobject activity = newObject(env, type_);
    activity_ = env->NewGlobalRef(activity);
    env->DeleteLocalRef(activity);
    env->DeleteLocalRef(type);
    install();
}

JavaTestHost::~JavaTestHost() {
    // Clears the field whichever activity is current, so a test that goes on with another
    // JavaTestHost has to install() that one again.
    uninstall();
    Jvm::env()->DeleteGlobalRef(activity_);
    Jvm::env()->DeleteGlobalRef(type_);
}

void JavaTestHost::install() {
    setCurrentActivity(activity_);
}

void JavaTestHost::installBareActivity() {
    JNIEnv* env = Jvm::env();
    jclass type = Jvm::findClass(kBareClass);
    jobject bare = newObject(env, type);
    setCurrentActivity(bare);
    // The static field now keeps the activity alive on its own; the next change of the current
    // activity lets go of it.
    env->DeleteLocalRef(bare);
    env->DeleteLocalRef(type);
}

void JavaTestHost::uninstall() {
    setCurrentActivity(nullptr);
}

void JavaTestHost::setCurrentActivity(jobject activity) {
    JNIEnv* env = Jvm::env();
    jclass player = Jvm::findClass(engine::JniHost::kPlayerClass);
    // The lookup needs the field's declared type, which is Object and not an activity class. A
    // null activity is a valid value and leaves the field empty.
    env->SetStaticObjectField(
        player, env->GetStaticFieldID(player, "currentActivity", "Ljava/lang/Object;"), activity);
    Jvm::expectNoException("setting the current activity");
    env->DeleteLocalRef(player);
}

// The signature is part of the lookup: "I" is an int, "Z" a boolean, "Ljava/lang/String;" a
// string. A field of that name with another type counts as not found and fails the test.
jfieldID JavaTestHost::field(const char* name, const char* signature) {
    jfieldID id = Jvm::env()->GetFieldID(type_, name, signature);
    Jvm::expectNoException(std::string("finding the field ") + name);
    return id;
}

// NewStringUTF reads modified UTF-8 up to the first zero byte, so the text can hold neither a zero
// character nor one beyond the basic plane. The caller deletes the local reference it gets.
jstring JavaTestHost::javaString(const std::string& text) {
    jstring result = Jvm::env()->NewStringUTF(text.c_str());
    Jvm::expectNoException("making a string");
    return result;
}

void JavaTestHost::setInt(const char* name, int32_t value) {
    Jvm::env()->SetIntField(activity_, field(name, "I"), value);
}

void JavaTestHost::setBool(const char* name, bool value) {
    Jvm::env()->SetBooleanField(activity_, field(name, "Z"), value ? JNI_TRUE : JNI_FALSE);
}

void JavaTestHost::setString(const char* name, const std::optional<std::string>& value) {
    JNIEnv* env = Jvm::env();
    jstring text = value ? javaString(*value) : nullptr;
    env->SetObjectField(activity_, field(name, "Ljava/lang/String;"), text);
    // The field holds its own reference by now, so the local one can go; for null there is none to
    // delete.
    if (text) {
        env->DeleteLocalRef(text);
    }
}

void JavaTestHost::setUtf16(const char* name, const std::u16string& value) {
    JNIEnv* env = Jvm::env();
    // jchar and char16_t are both unsigned 16-bit types. The length counts units, not characters,
    // so a rocket emoji counts as two.
    jstring text = env->NewString(reinterpret_cast<const jchar*>(value.data()),
                                  static_cast<jsize>(value.size()));
    env->SetObjectField(activity_, field(name, "Ljava/lang/String;"), text);
    env->DeleteLocalRef(text);
}

std::u16string JavaTestHost::utf16(const char* name) {
    JNIEnv* env = Jvm::env();
    auto text =
        static_cast<jstring>(env->GetObjectField(activity_, field(name, "Ljava/lang/String;")));
    if (!text) {
        ADD_FAILURE() << "the test host's " << name << " is null";
        return {};
    }
    // Sized in UTF-16 units beforehand, so that GetStringRegion can copy straight into the string
    // and nothing has to be released afterwards.
    std::u16string result(static_cast<size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, env->GetStringLength(text),
                         reinterpret_cast<jchar*>(result.data()));
    env->DeleteLocalRef(text);
    return result;
}

// Asks the activity for its record as a Java array and copies it in order. A null array skips the
// loop and gives an empty list.
std::vector<std::string> JavaTestHost::takeCalls() {
    JNIEnv* env = Jvm::env();
    auto calls = static_cast<jobjectArray>(env->CallObjectMethod(
        activity_, env->GetMethodID(type_, "takeCalls", "()[Ljava/lang/String;")));
    Jvm::expectNoException("reading the host's calls");
    std::vector<std::string> result;
    for (jsize i = 0; calls && i < env->GetArrayLength(calls); ++i) {
        auto call = static_cast<jstring>(env->GetObjectArrayElement(calls, i));
        result.push_back(utf8Of(env, call));
        // Each pass makes a new local reference; deleting it here keeps their number constant
        // however long the record is.
        env->DeleteLocalRef(call);
    }
    env->DeleteLocalRef(calls);
    return result;
}

void JavaTestHost::sendRewardSuccess() {
    JNIEnv* env = Jvm::env();
    env->CallVoidMethod(activity_, env->GetMethodID(type_, "sendRewardSuccess", "()V"));
    Jvm::expectNoException("sending RewardSuccess");
}

// The Java method is static, so this works whichever activity is current, and also with none.
void JavaTestHost::sendFromHostThread(const std::string& objectName, const std::string& operation,
                                      const std::string& text) {
    JNIEnv* env = Jvm::env();
    jclass type = Jvm::findClass(kActivityClass);
    jstring object = javaString(objectName);
    jstring name = javaString(operation);
    jstring argument = javaString(text);
    env->CallStaticVoidMethod(
        type,
        env->GetStaticMethodID(type, "sendFromHostThread",
                               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
        object, name, argument);
    Jvm::expectNoException("sending a host message");
    // The cast to jobject lets references of different JNI types share one list.
    for (jobject local : {jobject(object), jobject(name), jobject(argument), jobject(type)}) {
        env->DeleteLocalRef(local);
    }
}

}  // namespace testing_support
