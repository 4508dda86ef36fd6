/*
 * Links the engine and the Java player class in both directions. Outgoing, the constructor
 * resolves the class and its activity field once, and currentActivity reads that field for each
 * call. Incoming, the registered native method hands messages to one process-wide sink, which
 * keeps them until connectMessages names a queue and passes them straight on afterwards. The
 * sink's mutex covers host, queue and waiting list together, so making, connecting or destroying a
 * host cannot overlap with a post.
 */
#include "engine/host/JniHost.h"

#include <jni.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/HostMessageQueue.h"
#include "engine/host/JniActivity.h"
#include "engine/host/detail/JniLocalFrame.h"
#include "engine/host/detail/JniSupport.h"

namespace engine {
namespace {

constexpr jint kJavaStatic = 0x0008;  // java.lang.reflect.Modifier.STATIC

// Where sendMessage posts, for the latest JniHost while it lives. Java
// threads post, the main thread makes, connects and destroys hosts. It is
// never destroyed: a Java thread may still post while the process exits.
struct MessageSink {
    // Taken before the queue's own mutex, which post locks inside it; keep that order.
    std::mutex mutex;
    const JniHost* host = nullptr;
    HostMessageQueue* queue = nullptr;  // the host's engine's, once connected
    // What arrived before an engine connected the host (on Android, between
    // JNI_OnLoad and the game's start): a video watched then still counts.
    std::vector<HostMessage> waiting;
};

MessageSink& messageSink() {
    static auto* sink = new MessageSink;
    return *sink;
}

std::string textOf(JNIEnv* env, jstring text) {
    return text ? jni::toUtf8(env, text) : "";
}

void JNICALL sendMessage(JNIEnv* env, jclass, jstring objectName, jstring operation, jstring text) {
    // The strings are converted before locking, so the mutex is not held during JNI calls.
    HostMessage message{textOf(env, objectName), textOf(env, operation), textOf(env, text)};
    MessageSink& sink = messageSink();
    std::lock_guard lock(sink.mutex);
    if (!sink.host) {
        Log::warning("host message \"" + message.operation + "\" for \"" + message.objectName +
                     "\" dropped: the engine is not running");
    } else if (sink.queue) {
        // Posting under the sink's lock keeps the pointer valid: the destructor of the sink's host
        // needs the same lock to clear it.
        sink.queue->post(std::move(message));
    } else {
        sink.waiting.push_back(std::move(message));
    }
}

// The static field `name` of `type`, of whatever declared type, through
// reflection; nullptr (logged) when there is none or it is not static.
jfieldID findStaticField(JNIEnv* env, jclass type, const char* name) {
    const std::string context = std::string("host bridge: ") + JniHost::kPlayerClass + "." + name;
    // Frees the classes, the name string and the Field object. The returned jfieldID is not a
    // reference and outlasts the frame.
    jni::JniLocalFrame frame(env);
    if (!frame) {
        jni::clearException(env, context);
        return nullptr;
    }
    // `type` is itself an object of java.lang.Class, so its object class is where getField is
    // found. GetStaticFieldID would need the field's exact declared type; getField needs just the
    // name, but sees public fields only.
    jmethodID getField = env->GetMethodID(env->GetObjectClass(type), "getField",
                                          "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
    // Each step runs only if the one before gave a result, so one check covers them all. newString
    // clears its own exception, which is why a null `field` is tested too.
    jstring fieldName = getField ? jni::newString(env, name) : nullptr;
    jobject field = fieldName ? env->CallObjectMethod(type, getField, fieldName) : nullptr;
    if (jni::clearException(env, context + " is missing") || !field) {
        return nullptr;
    }
    jmethodID getModifiers = env->GetMethodID(env->GetObjectClass(field), "getModifiers", "()I");
    const jint modifiers = getModifiers ? env->CallIntMethod(field, getModifiers) : 0;
    if (jni::clearException(env, context)) {
        return nullptr;
    }
    // A public static field has modifiers 0x0009, and masking with 0x0008 leaves 0x0008; a plain
    // public one has 0x0001 and leaves 0. An instance field's ID must not reach the static field
    // calls.
    if ((modifiers & kJavaStatic) == 0) {
        Log::error(context + " is not a static field");
        return nullptr;
    }
    return env->FromReflectedField(field);
}

}  // namespace

// currentActivity is set only after type, so a non-null field ID implies a class.
struct JniHost::Player {
    jclass type = nullptr;
    jfieldID currentActivity = nullptr;
};

JniHost::JniHost(JavaVM_* vm) : vm_(vm), player_(std::make_unique<Player>()) {
    {
        MessageSink& sink = messageSink();
        std::lock_guard lock(sink.mutex);
        // Set before the native method is registered, so a message that arrives right after
        // registration waits instead of being dropped. Whatever waited for an earlier host is
        // discarded.
        sink.host = this;
        sink.queue = nullptr;
        sink.waiting.clear();
    }
    JNIEnv* env = jni::environment(vm_);
    if (!env) {
        return;
    }
    jclass type = env->FindClass(kPlayerClass);
    if (!type) {
        jni::clearException(env, std::string("host bridge: the player class ") + kPlayerClass +
                                     " is missing; every host call will fail");
        return;
    }
    // The class found is a local reference, tied to this thread. The global one also keeps the
    // class loaded, which the field ID depends on.
    player_->type = static_cast<jclass>(env->NewGlobalRef(type));
    env->DeleteLocalRef(type);
    player_->currentActivity = findStaticField(env, player_->type, "currentActivity");

    const JNINativeMethod entry{
        const_cast<char*>("sendMessage"),
        const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
        reinterpret_cast<void*>(&sendMessage)};
    // A failure here is only logged: the class and field stay set, so outgoing calls still work.
    if (env->RegisterNatives(player_->type, &entry, 1) != JNI_OK) {
        jni::clearException(env, std::string("host bridge: ") + kPlayerClass +
                                     " declares no native sendMessage(String, String, String)");
    }
}

JniHost::~JniHost() {
    {
        MessageSink& sink = messageSink();
        std::lock_guard lock(sink.mutex);
        // A newer host may have taken the sink over; its queue and waiting messages must then
        // stay.
        if (sink.host == this) {
            sink.host = nullptr;
            sink.queue = nullptr;
            sink.waiting.clear();
        }
    }
    if (JNIEnv* env = jni::environment(vm_); env && player_->type) {
        env->DeleteGlobalRef(player_->type);
    }
}

void JniHost::connectMessages(HostMessageQueue& messages) {
    MessageSink& sink = messageSink();
    std::lock_guard lock(sink.mutex);
    if (sink.host != this) {
        return;
    }
    sink.queue = &messages;
    // Still under the lock, so a message posted meanwhile comes after the waiting ones and order
    // is kept.
    for (HostMessage& message : sink.waiting) {
        messages.post(std::move(message));
    }
    sink.waiting.clear();
}

void JniHost::setCurrentActivity(jobject activity) {
    if (JNIEnv* env = player_->currentActivity ? jni::environment(vm_) : nullptr) {
        env->SetStaticObjectField(player_->type, player_->currentActivity, activity);
    }
}

std::unique_ptr<HostActivity> JniHost::currentActivity() {
    if (!player_->currentActivity) {
        return nullptr;
    }
    JNIEnv* env = jni::environment(vm_);
    if (!env) {
        return nullptr;
    }
    jobject activity = env->GetStaticObjectField(player_->type, player_->currentActivity);
    if (!activity) {
        return nullptr;
    }
    auto result = std::make_unique<JniActivity>(vm_, env, activity);
    // JniActivity holds its own global reference. There is no local frame here, so this one is
    // freed by hand.
    env->DeleteLocalRef(activity);
    return result;
}

}  // namespace engine
