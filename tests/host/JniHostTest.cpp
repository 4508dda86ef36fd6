#include "engine/host/JniHost.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/host/HostMessageQueue.h"
#include "engine/scene/World.h"
#include "tests/host/support/JniEngineTest.h"

namespace {

using Calls = std::vector<std::string>;

class JniHostTest : public testing_support::JniEngineTest {
protected:
    engine::Host& host() { return engine().host(); }
};

TEST_F(JniHostTest, CallsReachTheActivityByNameWithEachArgumentAndResultType) {
    javaHost.setInt("status", -7);
    javaHost.setBool("reward", true);
    javaHost.setString("channel", "hwedu");

    EXPECT_TRUE(host().isAndroid());
    EXPECT_EQ(host().callInt("getStatus"), -7);
    EXPECT_EQ(host().callBool("getReward"), true);
    EXPECT_EQ(host().callBool("getAdProj"), false);
    EXPECT_EQ(host().callString("getChannel"), "hwedu");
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
    EXPECT_EQ(host().callString("getChannel"), "请找一块空地 🚀");

    EXPECT_TRUE(host().call("showTip", std::string("提示 🚀")));
    EXPECT_EQ(javaHost.utf16("lastTip"), u"提示 🚀");

    // Bytes that are not UTF-8 arrive as U+FFFD each, never as garbage.
    EXPECT_TRUE(host().call("showTip", std::string("a\xFF\xC3" "b")));
    EXPECT_EQ(javaHost.utf16("lastTip"), u"a\uFFFD\uFFFDb");
}

}  // namespace
