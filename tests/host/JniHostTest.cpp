/*
 * Runs the JNI host against real Java activities: a test sets answers or failures on javaHost,
 * calls through host(), then compares the results, the activity's recorded calls and the engine's
 * log. The other direction starts on a Java thread, waits in a message queue and ends in an
 * operation of a scene object when Step() runs a frame. The current activity is state shared with
 * Java, so the order of installing, calling and uninstalling decides which object answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/host/HostMessageQueue.h"
#include "engine/host/JniHost.h"
#include "engine/scene/World.h"
#include "tests/host/support/JniEngineTest.h"
#include "tests/host/support/Jvm.h"

namespace {

using Calls = std::vector<std::string>;

// A component that host messages can be addressed to.
class Receiver : public engine::Component {};

class JniHostTest : public testing_support::JniEngineTest {
protected:
    engine::Host& host() { return engine().host(); }
};

TEST_F(JniHostTest, CallsReachTheActivityByNameWithEachArgumentAndResultType) {
    javaHost.setInt("status", -7);
    javaHost.setBool("reward", true);
    javaHost.setString("channel", "hwedu");

    // The expected record at the end lists calls only, so this query must not reach the activity.
    EXPECT_TRUE(host().isAndroid());
    EXPECT_EQ(host().callInt("getStatus"), -7);
    EXPECT_EQ(host().callBool("getReward"), true);
    // No answer was set for this one. Comparing with false, not nullopt, shows that the call
    // itself went through.
    EXPECT_EQ(host().callBool("getAdProj"), false);
    EXPECT_EQ(host().callString("getChannel"), "hwedu");
    // The largest 32-bit int, which any narrowing on the way to Java would change.
    EXPECT_TRUE(host().call("changeState", 2147483647));
    EXPECT_TRUE(host().call("showTip", std::string("plain")));
    EXPECT_TRUE(host().call("exit"));
    EXPECT_EQ(javaHost.takeCalls(),
              (Calls{"getStatus()", "getReward()", "getAdProj()", "getChannel()",
                     "changeState(2147483647)", "showTip(plain)", "exit()"}));
}

TEST_F(JniHostTest, TextKeepsEveryCharacterBothWays) {
    // Chinese, and a character outside the basic plane, where the JNI's own
    // "modified UTF-8" differs from UTF-8.
    javaHost.setUtf16("channel", u"请找一块空地 🚀");
    // The rocket is two UTF-16 units in Java but four bytes in UTF-8, so the surrogate pair has to
    // be joined into one character.
    EXPECT_EQ(host().callString("getChannel"), "请找一块空地 🚀");

    EXPECT_TRUE(host().call("showTip", std::string("提示 🚀")));
    EXPECT_EQ(javaHost.utf16("lastTip"), u"提示 🚀");

    // Bytes that are not UTF-8 arrive as U+FFFD each, never as garbage.
    EXPECT_TRUE(host().call("showTip", std::string("a\xFF\xC3"
                                                   "b")));
    // FF can never start a sequence, and C3 lacks its second byte because "b" follows, so each
    // becomes one U+FFFD and the "b" survives. The literal is split because "\xC3b" would be read
    // as a single hex escape.
    EXPECT_EQ(javaHost.utf16("lastTip"), u"a\uFFFD\uFFFDb");
}

TEST_F(JniHostTest, TheActivityIsLookedUpAfreshOnEveryCall) {
    testing_support::JavaTestHost replacement;  // installs itself
    EXPECT_TRUE(host().call("moreGame"));
    // Both activities stay alive here; only the player class's field changes. A host that kept the
    // object from its first call would send "clickAge" to the replacement.
    javaHost.install();
    EXPECT_TRUE(host().call("clickAge"));
    EXPECT_EQ(replacement.takeCalls(), Calls{"moreGame()"});
    EXPECT_EQ(javaHost.takeCalls(), Calls{"clickAge()"});

    // With no activity, a call has to answer nullopt, which differs from any number the activity
    // could return.
    testing_support::JavaTestHost::uninstall();
    EXPECT_EQ(host().callInt("getAge"), std::nullopt);
    EXPECT_TRUE(log.contains("host call \"getAge\": there is no current activity"));
}

TEST_F(JniHostTest, AFailedCallIsLoggedClearedAndCountsAsFailed) {
    struct Case {
        const char* what;
        std::optional<engine::HostValue> result;
        const char* logLine;
    };
    // Names the one method that is to throw when called; the others keep answering.
    javaHost.setString("throwing", "getAge");
    javaHost.setString("channel", std::nullopt);
    // The calls run in order while this array is filled, so all four have failed before the loop
    // looks at a result. Java finds a method by name and signature together: getStatus exists with
    // an int result, yet asking it for a string counts as a missing method.
    const Case cases[] = {
        {"a method the activity lacks",
         host().callActivity("vibrate", engine::HostResultType::Void, 200),
         "host call \"vibrate\": the activity has no method vibrate(I)V"},
        {"a method with other types",
         host().callActivity("getStatus", engine::HostResultType::String, {}),
         "host call \"getStatus\": the activity has no method getStatus()Ljava/lang/String;"},
        {"a call that throws", host().callActivity("getAge", engine::HostResultType::Int, {}),
         "host call \"getAge\" threw: java.lang.IllegalStateException: getAge failed on purpose"},
        {"a string answer of null",
         host().callActivity("getChannel", engine::HostResultType::String, {}),
         "host call \"getChannel\" answered null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, std::nullopt) << c.what;
        EXPECT_TRUE(log.contains(c.logLine)) << c.what;
    }
    // Nothing is left pending in Java: the next call goes through.
    javaHost.setInt("plan", 3);
    EXPECT_EQ(host().callInt("getPlan"), 3);

    // This activity has no host methods at all, so even a call that works on the recording
    // activity fails at the lookup.
    testing_support::JavaTestHost::installBareActivity();
    EXPECT_EQ(host().callBool("getReward"), std::nullopt);
    EXPECT_TRUE(log.contains("host call \"getReward\": the activity has no method getReward()Z"));
}

TEST_F(JniHostTest, AThreadThatIsNotAttachedIsAttachedForItsCalls) {
    javaHost.setInt("status", 41);
    std::optional<int32_t> answer;
    // A thread started in C++ has no JNI environment of its own until it is attached to the VM.
    std::thread worker([&] { answer = host().callInt("getStatus"); });
    // Joining makes the worker's write to the answer visible here, so it needs no lock.
    worker.join();
    EXPECT_EQ(answer, 41);
    EXPECT_EQ(javaHost.takeCalls(), Calls{"getStatus()"});
}

TEST_F(JniHostTest, AMessageFromAJavaThreadIsDeliveredOnTheMainThreadNextFrame) {
    std::vector<std::string> received;
    std::thread::id deliveredOn;
    world().createObject("Shop").addComponent<Receiver>().defineOperation(
        "purchase", [&](std::string_view text) {
            received.emplace_back(text);
            deliveredOn = std::this_thread::get_id();
        });

    testing_support::JavaTestHost::sendFromHostThread("Shop", "purchase", "激光枪");
    // The count is read without waiting: the message must be queued by the time
    // sendFromHostThread() returns, and must stay there until a frame runs.
    EXPECT_EQ(engine().hostMessages().pendingCount(), 1u);
    EXPECT_TRUE(received.empty());
    Step();
    EXPECT_EQ(received, std::vector<std::string>{"激光枪"});
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

// On a device the host is made when the library loads, before the game's
// engine exists; what the Java side sends in between reaches the first frame.
TEST_F(JniHostTest, AMessageBeforeAnEngineTakesTheHostWaitsForItsFirstFrame) {
    // Making a second host is enough to receive what Java sends from now on; the engine's own
    // queue stays empty below.
    auto waiting = std::make_unique<engine::JniHost>(testing_support::Jvm::vm());
    testing_support::JavaTestHost::sendFromHostThread("Shop", "purchase", "护盾");
    EXPECT_EQ(engine().hostMessages().pendingCount(), 0u);

    std::vector<std::string> received;
    world().createObject("Shop").addComponent<Receiver>().defineOperation(
        "purchase", [&](std::string_view text) { received.emplace_back(text); });
    // The waiting message comes along with the host. The receiver is defined before Step(), since
    // that frame delivers it.
    engine().setHost(std::move(waiting));
    Step();
    EXPECT_EQ(received, std::vector<std::string>{"护盾"});
}

TEST_F(JniHostTest, AMessageAfterTheHostIsGoneIsLoggedAndDropped) {
    // Java can still call in without a host, so the message must end in a log line and not in the
    // queue.
    engine().setHost(nullptr);
    testing_support::JavaTestHost::sendFromHostThread("RewardNode", "RewardSuccess", "");
    EXPECT_TRUE(log.contains(
        "host message \"RewardSuccess\" for \"RewardNode\" dropped: the engine is not running"));
    EXPECT_EQ(engine().hostMessages().pendingCount(), 0u);
}

}  // namespace
