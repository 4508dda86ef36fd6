#pragma once

#include <jni.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A RecordingActivity of the Java test host, driven from the test: its
// answers are set field by field, its calls read back, and it can report a
// watched video. While installed it is the player class's currentActivity.
class JavaTestHost {
public:
    JavaTestHost();
    ~JavaTestHost();
    JavaTestHost(const JavaTestHost&) = delete;
    JavaTestHost& operator=(const JavaTestHost&) = delete;

    // Makes this activity the current one.
    void install();
    // Makes an activity without any host method the current one.
    static void installBareActivity();
    // Leaves the player class without an activity.
    static void uninstall();

    void setInt(const char* field, int32_t value);
    void setBool(const char* field, bool value);
    // nullopt stores Java's null. For text in the basic plane only; the
    // UTF-16 forms take any text.
    void setString(const char* field, const std::optional<std::string>& value);
    void setUtf16(const char* field, const std::u16string& value);
    std::u16string utf16(const char* field);

    // The calls since the last take, as "changeState(4)".
    std::vector<std::string> takeCalls();
    // Sends "RewardSuccess" to the reward node from a host thread.
    void sendRewardSuccess();
    // Sends a message to a scene object from a host thread.
    static void sendFromHostThread(const std::string& objectName, const std::string& operation,
                                   const std::string& text);

private:
    static void setCurrentActivity(jobject activity);
    static jstring javaString(const std::string& text);
    jfieldID field(const char* name, const char* signature);

    jclass type_ = nullptr;
    jobject activity_ = nullptr;
};

}  // namespace testing_support
