#pragma once

#include <memory>

#include "engine/host/Host.h"

struct JavaVM_;
class _jobject;

namespace engine {

class HostMessageQueue;

// The Android host over JNI, on whatever JVM the process has: the app's own
// on Android, one that a test started on desktop. The JVM is handed in;
// threads that call the host are attached to it as needed.
//
// The engine's player class (kPlayerClass) is the one meeting point:
//   static field  currentActivity   the activity, read afresh on every call
//   static native sendMessage(String objectName, String operation, String text)
//                 posts a message for the named scene object; it may be
//                 called from any Java thread and is delivered on the
//                 engine's main thread at the start of the next frame.
class JniHost final : public Host {
public:
    static constexpr const char* kPlayerClass = "spacesandbox/engine/EnginePlayer";

    // Make it on a thread whose class loader sees the player class (on
    // Android, the one running JNI_OnLoad). A missing player class, field or
    // native method is logged, and then every call fails. Messages from the
    // Java side wait in the host until an engine connects it, then go to the
    // engine's queue; they are dropped only when no JniHost lives. The
    // latest JniHost made is the one that receives them.
    explicit JniHost(JavaVM_* vm);
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    bool isAndroid() const override { return true; }
    std::unique_ptr<HostActivity> currentActivity() override;
    void connectMessages(HostMessageQueue& messages) override;

    // Makes `activity` (any local or global reference, or nullptr for none)
    // the player class's currentActivity, as the Java side would.
    void setCurrentActivity(_jobject* activity);

private:
    struct Player;

    JavaVM_* vm_;
    std::unique_ptr<Player> player_;
};

}  // namespace engine
