/*
 * Posts host messages, some of them from other threads, and checks what reaches the game objects
 * on the next engine step. A message names an object, an operation and a text; post() only queues
 * it, and Step() hands it to the operation that Shop() defined, which adds a line to received. The
 * tests therefore compare pendingCount() and received around a step. The last test covers the
 * desktop Host, which answers no calls.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/host/Host.h"
#include "engine/host/HostMessageQueue.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/engine/support/RecordingEngineTest.h"

namespace {

using engine::GameObject;
using engine::Time;

class HostMessageQueueTest : public testing_support::RecordingEngineTest {
protected:
    // An object whose "purchase" operation writes down what it got.
    GameObject& Shop(std::string label, bool active, std::string name = "Shop") {
        GameObject& shop = world().createObject(std::move(name));
        shop.setActive(active);
        // The label is captured by copy because the parameter is gone by the time the operation
        // runs.
        Record(shop, label).defineOperation("purchase", [this, label](std::string_view text) {
            received.push_back(label + " got " + std::string(text) + " in frame " +
                               std::to_string(Time::frameCount()));
        });
        return shop;
    }

    engine::HostMessageQueue& messages() { return engine().hostMessages(); }

    std::vector<std::string> received;
};

TEST_F(HostMessageQueueTest, AMessageFromAnotherThreadReachesTheFirstActiveObjectOnTheNextTick) {
    // Created first but inactive, so it must be passed over; "second" is active too and must not
    // get a copy.
    Shop("closed", false);
    Shop("open", true);
    Shop("second", true);

    std::thread host([this] { messages().post({"Shop", "purchase", "laser"}); });
    // Joining first makes the count certain and leaves delivery to Step() alone.
    host.join();
    EXPECT_EQ(messages().pendingCount(), 1u);
    EXPECT_TRUE(received.empty());

    Step();
    EXPECT_EQ(received, (std::vector<std::string>{"open got laser in frame 1"}));
    EXPECT_EQ(messages().pendingCount(), 0u);
}

TEST_F(HostMessageQueueTest, MessagesPostedFromManyThreadsAreAllDelivered) {
    Shop("open", true);
    std::vector<std::thread> hosts;
    for (int thread = 0; thread < 4; ++thread) {
        hosts.emplace_back([this] {
            for (int message = 0; message < 50; ++message) {
                messages().post({"Shop", "purchase", "fuel"});
            }
        });
    }
    for (std::thread& host : hosts) {
        host.join();
    }
    Step();
    EXPECT_EQ(received.size(), 200u);
}

TEST_F(HostMessageQueueTest, AMessageNobodyTakesIsLoggedAndDropped) {
    Shop("stored", false, "Storage");
    Shop("open", true);
    messages().post({"Nowhere", "purchase", "laser"});
    // An object that exists but is inactive gets the same log line as one that doesn't exist.
    messages().post({"Storage", "purchase", "laser"});
    messages().post({"Shop", "refund", "laser"});

    Step();
    EXPECT_TRUE(log.contains("host message \"purchase\": there is no active object \"Nowhere\""));
    EXPECT_TRUE(log.contains("host message \"purchase\": there is no active object \"Storage\""));
    EXPECT_TRUE(log.contains("host message \"refund\": \"Shop\" has no such operation"));
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(messages().pendingCount(), 0u);
}

TEST_F(HostMessageQueueTest, TheDesktopHostHasNoActivitySoEveryCallFails) {
    engine::Host& host = engine().host();
    EXPECT_FALSE(host.isAndroid());
    EXPECT_FALSE(host.call("vibrate", 200));
    EXPECT_EQ(host.callInt("batteryLevel"), std::nullopt);
    EXPECT_EQ(host.callBool("isCharging"), std::nullopt);
    // The "en" is an argument of the call, not a fallback for a missing answer.
    EXPECT_EQ(host.callString("locale", std::string("en")), std::nullopt);

    engine().setHost(nullptr);
    EXPECT_FALSE(engine().host().isAndroid()) << "no host falls back to the desktop one";
}

}  // namespace
