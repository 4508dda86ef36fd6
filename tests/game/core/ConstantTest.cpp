/*
 * Checks the Constant component and its RewardNode partner on a desktop engine: the value each
 * getter returns, the line each call logs, when reward callbacks run and what the Delete key does
 * to the store. Getters and commands are table driven, a row holding the call and its expected
 * outcomes. Rewards are reached in two ways: openVideo sets the run-time callback and runs the
 * event at once, while a host message posted to the RewardNode object runs it again on a later
 * frame. The fixture starts without game objects, so a test adds the Constant first and then
 * whatever else it needs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Constant.h"
#include "game/core/RewardNode.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ShowValue.h"

namespace {

using game::Constant;
using testing_support::show;
using Lines = std::vector<std::string>;

// A getter, and what it logs and answers for the construction defaults of
// the fields and for fields the scene set-up changed (see changeFields).
struct GetterCase {
    // Only printed when a check fails, to tell which row it was.
    const char* name;
    std::function<std::string(Constant&)> call;
    // One value serves for both rounds, because in test mode the answer must not follow the
    // fields.
    const char* testAnswer;
    // The log shows the field even where the answer does not: in test mode getAge answers 18 but
    // logs 8.
    const char* defaultLog;
    const char* defaultAnswer;
    const char* changedLog;
    const char* changedAnswer;
};

// Log texts are compared whole, so the punctuation counts: some getters put a full-width colon
// before the value and others put nothing. Booleans are logged as True or False but answered as
// true or false.
const GetterCase kGetters[] = {
    {"getStatus", [](Constant& c) { return show(c.getStatus()); }, "0", "getStatus0", "0",
     "getStatus5", "5"},
    {"getAdProj", [](Constant& c) { return show(c.getAdProj()); }, "false", "getAdProjTrue", "true",
     "getAdProjFalse", "false"},
    {"getReward", [](Constant& c) { return show(c.getReward()); }, "false", "getReward：True",
     "true", "getReward：False", "false"},
    {"getChannel", [](Constant& c) { return show(c.getChannel()); }, "none", "getChannel：xiaomi",
     "xiaomi", "getChannel：oppo", "oppo"},
    {"getAge", [](Constant& c) { return show(c.getAge()); }, "18", "getAge：8", "8", "getAge：16",
     "16"},
    {"getPlan", [](Constant& c) { return show(c.getPlan()); }, "0", "getPlan0", "0", "getPlan9",
     "9"},
};

// Each value differs from the field's construction default, so a getter that ignored its field
// would be caught in the changed round.
void changeFields(Constant& c) {
    c.nStatus = 5;
    c.bAdProj = false;
    c.bReward = false;
    c.nPlan = 9;
    c.sChannel = "oppo";
    c.nAge = 16;
}

// A command, with its log line and whether test mode writes it.
struct CommandCase {
    const char* name;
    std::function<void(Constant&)> run;
    const char* logLine;
    // Has an effect only in test mode; with isTest off, every command in the table is expected to
    // log.
    bool loggedInTestMode;
};

const CommandCase kCommands[] = {
    {"exit", [](Constant& c) { c.exit(); }, "exit", true},
    {"moreGame", [](Constant& c) { c.moreGame(); }, "moreGame", true},
    {"clickAge", [](Constant& c) { c.clickAge(); }, "clickAge", true},
    {"changeState", [](Constant& c) { c.changeState(4); }, "changeState4", true},
    {"clickYS", [](Constant& c) { c.clickYS(); }, "clickYS", false},
    {"showTip", [](Constant& c) { c.showTip("请找一块空地"); }, "showTip：请找一块空地", false},
    {"wuchu", [](Constant& c) { c.wuchu(); }, "wuchu", false},
    {"openNativeIcon", [](Constant& c) { c.openNativeIcon(); }, "openNativeIcon", false},
    {"closeNativeIcon", [](Constant& c) { c.closeNativeIcon(); }, "closeNativeIcon", false},
};

// The desktop: no JVM, so the platform is not Android.
class ConstantTest : public testing_support::EngineTest {
protected:
    // The flag is set after the component has been attached, so the tests count on Constant
    // reading isTest when a method is called, not when it wakes.
    Constant& AddConstant(bool isTest) {
        Constant& constant = world().createObject("Constant").addComponent<Constant>();
        constant.isTest = isTest;
        return constant;
    }

    // The object's name is also the address that SendRewardSuccess posts to, so the two strings
    // have to stay equal.
    engine::GameObject& AddRewardNode() {
        engine::GameObject& node = world().createObject("RewardNode");
        node.addComponent<game::RewardNode>();
        return node;
    }

    // Posting alone is not enough: the step runs the frame in which the RewardNode receives the
    // message.
    void SendRewardSuccess() {
        engine().hostMessages().post({"RewardNode", "RewardSuccess", ""});
        Step();
    }
};

TEST_F(ConstantTest, TestModeGivesFixedAnswersWhileTheLogShowsTheFields) {
    Constant& constant = AddConstant(true);
    // Both rounds are needed. The default plan 0 equals its test answer, so only the changed 9
    // tells the two apart; for getAdProj it is the other way round, as the changed false equals
    // the test answer.
    for (const bool changed : {false, true}) {
        if (changed) {
            changeFields(constant);
        }
        for (const GetterCase& c : kGetters) {
            // Adding a Constant logs a line too, and the comparison below demands exactly one
            // line, so the log is emptied before each call.
            log.clear();
            EXPECT_EQ(c.call(constant), c.testAnswer) << c.name;
            EXPECT_EQ(log.texts(), Lines{changed ? c.changedLog : c.defaultLog}) << c.name;
        }
    }
}

TEST_F(ConstantTest, OffAndroidTheGettersAnswerFromTheFields) {
    Constant& constant = AddConstant(false);
    for (const bool changed : {false, true}) {
        if (changed) {
            changeFields(constant);
        }
        for (const GetterCase& c : kGetters) {
            log.clear();
            EXPECT_EQ(c.call(constant), changed ? c.changedAnswer : c.defaultAnswer) << c.name;
            EXPECT_EQ(log.texts(), Lines{changed ? c.changedLog : c.defaultLog}) << c.name;
        }
    }
}

TEST_F(ConstantTest, CommandsLogAsTheModeSaysAndOnlyExitInTestModeQuits) {
    for (const bool isTest : {true, false}) {
        for (const CommandCase& c : kCommands) {
            // A fresh engine for each row: exit in test mode leaves the quit request set, which
            // would spoil the check for the commands after it.
            RestartEngine();
            Constant& constant = AddConstant(isTest);
            log.clear();
            c.run(constant);
            // For clickYS in test mode this is false || false, so an empty log is expected; off
            // test mode the first operand is already true.
            const bool logged = !isTest || c.loggedInTestMode;
            EXPECT_EQ(log.texts(), logged ? Lines{c.logLine} : Lines{})
                << c.name << (isTest ? " in test mode" : " off Android");
            // The name is wrapped in a string because comparing two char pointers would compare
            // addresses, not text.
            EXPECT_EQ(engine().quitRequested(), isTest && std::string(c.name) == "exit")
                << c.name << (isTest ? " in test mode" : " off Android");
        }
    }
}

TEST_F(ConstantTest, OpenVideoRunsTheCallbackBeforeReturningInTestModeAndOffAndroid) {
    for (const bool isTest : {true, false}) {
        Constant& constant = AddConstant(isTest);
        int granted = 0;
        log.clear();
        // No step follows, so the count can only reach 1 if the callback runs inside openVideo
        // itself.
        constant.openVideo([&] { ++granted; });
        EXPECT_EQ(granted, 1) << (isTest ? "test mode" : "off Android");
        EXPECT_EQ(log.texts(), Lines{"openVideo"});
        RestartEngine();
    }
}

TEST_F(ConstantTest, ANewRequestReplacesTheRunTimeCallbackAndTheSetUpListenersStay) {
    Constant& constant = AddConstant(false);
    AddRewardNode();
    std::vector<std::string> ran;
    constant.rewardEvent.addSetup([&] { ran.push_back("set-up"); });

    constant.openVideo([&] { ran.push_back("first"); });
    constant.openVideo([&] { ran.push_back("second"); });
    // Each request runs the whole event, set-up listeners first. The second run lacks "first"
    // because the new callback took its place instead of joining it.
    EXPECT_EQ(ran, (Lines{"set-up", "first", "set-up", "second"}));

    // The host's success runs the latest callback, as often as it comes.
    ran.clear();
    SendRewardSuccess();
    SendRewardSuccess();
    EXPECT_EQ(ran, (Lines{"set-up", "second", "set-up", "second"}));
    // Only the two host messages write this line; the runs made from within openVideo do not.
    EXPECT_EQ(log.count("RewardSuccess"), 2u);
}

TEST_F(ConstantTest, RewardSuccessBeforeAnyRequestRunsNothing) {
    AddConstant(false);
    AddRewardNode();
    SendRewardSuccess();
    EXPECT_TRUE(log.contains("RewardSuccess"));
    // The event has no listeners at all here, neither from set-up nor from a request.
    EXPECT_EQ(Constant::instance.in(world().services())->rewardEvent.size(), 0u);
}

TEST_F(ConstantTest, AnEmptyCallbackIsRefusedAndThePendingOneKept) {
    Constant& constant = AddConstant(false);
    AddRewardNode();
    int granted = 0;
    constant.openVideo([&] { ++granted; });
    constant.openVideo({});
    EXPECT_TRUE(log.contains("openVideo: no callback given; the request is ignored"));
    EXPECT_EQ(granted, 1);
    SendRewardSuccess();
    // The first request granted once and the empty one added nothing. The host's success then runs
    // the kept callback, giving 2; had the empty one replaced it, the count would stay at 1.
    EXPECT_EQ(granted, 2);
}

TEST_F(ConstantTest, TheFirstLiveConstantIsRegistered) {
    Constant& first = AddConstant(true);
    Constant& second = AddConstant(true);
    EXPECT_EQ(log.count("Constant Start"), 2u);
    EXPECT_EQ(Constant::instance.in(world().services()), &first);

    // A destroyed instance counts as none: the next one takes its place.
    world().destroy(first.gameObject());
    Step();
    // The second Constant is still alive, yet the place is empty: registration happens as a
    // component is added, and an earlier loser is not promoted.
    EXPECT_EQ(Constant::instance.in(world().services()), nullptr);
    Constant& third = AddConstant(true);
    EXPECT_EQ(Constant::instance.in(world().services()), &third);
    EXPECT_NE(Constant::instance.in(world().services()), &second);
}

TEST_F(ConstantTest, ARewardNodeWithoutAConstantIsASetUpFaultAndGrantsNothing) {
    AddRewardNode();
    SendRewardSuccess();
    SendRewardSuccess();
    // The fault is logged once for two messages, while the arrival of each message is still
    // logged.
    EXPECT_EQ(log.count("RewardNode on \"RewardNode\": there is no Constant in the scene"), 1u);
    EXPECT_EQ(log.count("RewardSuccess"), 2u);
}

TEST_F(ConstantTest, TheDeleteKeyClearsTheWholeStoreInAnyScene) {
    scenes().registerScene(
        {.name = "First",
         .prepare = {},
         .build = [this](engine::World&, engine::ScenePreparation*) { AddRewardNode(); }});
    // This scene builds nothing, so a RewardNode found after the load must be the one made by the
    // first scene.
    scenes().registerScene({.name = "Second", .prepare = {}, .build = {}});
    scenes().loadScene("First");
    Step();
    scenes().loadScene("Second");
    Step();
    ASSERT_NE(world().find("RewardNode"), nullptr) << "the reward node outlives its scene";

    int cleared = 0;
    world().find("RewardNode")->getComponent<game::RewardNode>()->storeCleared.add([&] {
        ++cleared;
    });
    engine::KeyValueStore& store = engine().store();
    store.setInt("Sound", 40);
    store.setString("lang", "en");
    store.setInt("ENEMIES3", 1);
    // A control frame without the key: it shows that the later clearing comes from the key press
    // and not from merely running a frame.
    Step();
    EXPECT_TRUE(store.hasKey("Sound")) << "nothing is cleared without the key";
    EXPECT_EQ(cleared, 0);

    engine().input().pressKey(engine::Key::Delete);
    Step();
    for (const char* key : {"Sound", "lang", "ENEMIES3"}) {
        EXPECT_FALSE(store.hasKey(key)) << key;
    }
    EXPECT_EQ(log.count("the Delete key cleared every stored setting and all progress"), 1u);
    EXPECT_EQ(cleared, 1) << "the scene set-up is told, to show its toast";
}

}  // namespace
