/*
 * Checks how Constant talks to a Java host on Android through JNI. Two tables describe the getters
 * and the commands, and the tests run them against a host that answers, one that throws, an
 * activity without the methods, and test mode. The later tests follow a video reward: openVideo
 * keeps a callback, the host reports success, and the callback runs when the next frame is stepped
 * with a RewardNode in the world. Recorded host calls are drained by takeCalls(), so each check
 * sees just the calls made since the one before.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/core/Constant.h"
#include "game/core/RewardNode.h"
#include "tests/host/support/JniEngineTest.h"
#include "tests/support/ShowValue.h"

namespace {

using game::Constant;
using testing_support::JavaTestHost;
using testing_support::show;
using Lines = std::vector<std::string>;

// A getter on Android: the host's answer (set in the test host's field
// `hostField`) replaces the cached field, and the log line shows the value
// cached before the call.
struct GetterCase {
    // This is also the name of the host's Java method: the tests build the expected call from it
    // and use it to choose which method throws.
    const char* name;
    std::function<std::string(Constant&)> call;
    // Reads the field directly, without asking the host, so a test can tell the stored value from
    // the returned one.
    std::function<std::string(const Constant&)> cached;
    std::function<void(JavaTestHost&)> answer;
    const char* hostAnswer;
    // The line logged by the first call on a new Constant, so it shows the field's initial value.
    const char* logBefore;
    // The line logged by the second call, which shows what the first one stored.
    const char* logAfter;
    const char* testAnswer;
};

// Each host answer differs from the initial field, such as age 8 against 16, so a getter that
// returned its old value would fail. The values are turned into text by show(), which lets one
// table hold numbers, flags and strings.
const GetterCase kGetters[] = {
    {"getStatus", [](Constant& c) { return show(c.getStatus()); },
     [](const Constant& c) { return show(c.nStatus); },
     [](JavaTestHost& h) { h.setInt("status", 3); }, "3", "getStatus0", "getStatus3", "0"},
    {"getAdProj", [](Constant& c) { return show(c.getAdProj()); },
     [](const Constant& c) { return show(c.bAdProj); },
     [](JavaTestHost& h) { h.setBool("adProj", false); }, "false", "getAdProjTrue",
     "getAdProjFalse", "false"},
    {"getReward", [](Constant& c) { return show(c.getReward()); },
     [](const Constant& c) { return show(c.bReward); },
     [](JavaTestHost& h) { h.setBool("reward", false); }, "false", "getReward：True",
     "getReward：False", "false"},
    {"getChannel", [](Constant& c) { return show(c.getChannel()); },
     [](const Constant& c) { return show(c.sChannel); },
     [](JavaTestHost& h) { h.setString("channel", "overseas"); }, "overseas", "getChannel：xiaomi",
     "getChannel：overseas", "none"},
    {"getAge", [](Constant& c) { return show(c.getAge()); },
     [](const Constant& c) { return show(c.nAge); }, [](JavaTestHost& h) { h.setInt("age", 16); },
     "16", "getAge：8", "getAge：16", "18"},
    {"getPlan", [](Constant& c) { return show(c.getPlan()); },
     [](const Constant& c) { return show(c.nPlan); }, [](JavaTestHost& h) { h.setInt("plan", 2); },
     "2", "getPlan0", "getPlan2", "0"},
};

// A command on Android: its log line and the host call it makes.
struct CommandCase {
    // Labels failures and is also the method name expected in the log when the host lacks it.
    const char* name;
    std::function<void(Constant&)> run;
    const char* logLine;
    const char* hostCall;
};

// changeState and showTip pass an argument, which has to turn up both in the log line and in the
// host call.
const CommandCase kCommands[] = {
    {"exit", [](Constant& c) { c.exit(); }, "exit", "exit()"},
    {"moreGame", [](Constant& c) { c.moreGame(); }, "moreGame", "moreGame()"},
    {"clickAge", [](Constant& c) { c.clickAge(); }, "clickAge", "clickAge()"},
    {"changeState", [](Constant& c) { c.changeState(6); }, "changeState6", "changeState(6)"},
    {"clickYS", [](Constant& c) { c.clickYS(); }, "clickYS", "clickYS()"},
    {"showTip", [](Constant& c) { c.showTip("请找一块空地"); }, "showTip：请找一块空地",
     "showTip(请找一块空地)"},
    {"wuchu", [](Constant& c) { c.wuchu(); }, "wuchu", "wuchu()"},
    {"openNativeIcon", [](Constant& c) { c.openNativeIcon(); }, "openNativeIcon",
     "openNativeIcon()"},
    {"closeNativeIcon", [](Constant& c) { c.closeNativeIcon(); }, "closeNativeIcon",
     "closeNativeIcon()"},
    {"openVideo", [](Constant& c) { c.openVideo([] {}); }, "openVideo", "openVideo()"},
};

// On Android: the JNI host with the Java test host as the current activity.
class ConstantOnAndroidTest : public testing_support::JniEngineTest {
protected:
    Constant& AddConstant(bool isTest = false) {
        Constant& constant = world().createObject("Constant").addComponent<Constant>();
        constant.isTest = isTest;
        return constant;
    }

    void AddRewardNode() { world().createObject("RewardNode").addComponent<game::RewardNode>(); }
};

TEST_F(ConstantOnAndroidTest, GettersStoreTheHostsAnswerAndLogTheValueCachedBefore) {
    for (const GetterCase& c : kGetters) {
        // Each case gets a new Constant because the first log line has to show an untouched field.
        Constant& constant = AddConstant();
        c.answer(javaHost);
        log.clear();
        EXPECT_EQ(c.call(constant), c.hostAnswer) << c.name;
        EXPECT_EQ(c.cached(constant), c.hostAnswer) << c.name;
        EXPECT_EQ(c.call(constant), c.hostAnswer) << c.name;
        // The getter logs before it asks the host, so the lines lag one call behind: getAge gives
        // 8 and then 16, although both calls return 16.
        EXPECT_EQ(log.texts(), (Lines{c.logBefore, c.logAfter})) << c.name;
        // The host is asked both times; a stored answer does not spare the second call.
        EXPECT_EQ(javaHost.takeCalls(),
                  (Lines{std::string(c.name) + "()", std::string(c.name) + "()"}))
            << c.name;
    }
}

TEST_F(ConstantOnAndroidTest, AGetterWhoseHostCallFailsKeepsItsCachedField) {
    // Gives the host a status that differs from the cached 0, so an answer that slipped through
    // would be noticed.
    javaHost.setInt("status", 3);
    // The first pass uses an activity without the methods, the second a full host whose method
    // throws. install() is needed in the second pass to replace the bare activity.
    for (const bool bare : {true, false}) {
        for (const GetterCase& c : kGetters) {
            Constant& constant = AddConstant();
            const std::string before = c.cached(constant);
            if (bare) {
                JavaTestHost::installBareActivity();
            } else {
                javaHost.install();
                javaHost.setString("throwing", c.name);
            }
            log.clear();
            EXPECT_EQ(c.call(constant), before) << c.name << (bare ? " missing" : " throwing");
            EXPECT_EQ(c.cached(constant), before) << c.name;
            // The first line is the getter's usual one and the second reports the failed call as
            // an error.
            ASSERT_EQ(log.lines().size(), 2u) << c.name;
            EXPECT_EQ(log.lines()[1].level, engine::LogLevel::Error) << c.name;
        }
    }
}

TEST_F(ConstantOnAndroidTest, CommandsLogAndCallTheirHostMethod) {
    Constant& constant = AddConstant();
    for (const CommandCase& c : kCommands) {
        log.clear();
        c.run(constant);
        EXPECT_EQ(log.texts(), Lines{c.logLine}) << c.name;
        EXPECT_EQ(javaHost.takeCalls(), Lines{c.hostCall}) << c.name;
    }
    // The table has run exit() by now. Here it only calls the host, while in test mode it asks the
    // engine to quit.
    EXPECT_FALSE(engine().quitRequested()) << "on Android the host leaves the app";
}

TEST_F(ConstantOnAndroidTest, ACommandTheHostLacksIsLoggedAndChangesNothing) {
    Constant& constant = AddConstant();
    JavaTestHost::installBareActivity();
    int granted = 0;
    for (const CommandCase& c : kCommands) {
        log.clear();
        c.run(constant);
        // The message ends in the JNI signature that was looked up: (I)V takes an int,
        // (Ljava/lang/String;)V a string and ()V nothing, and all three return void.
        EXPECT_TRUE(log.contains(std::string("host call \"") + c.name +
                                 "\": the activity has no method " + c.name +
                                 (c.name == std::string("changeState") ? "(I)V"
                                  : c.name == std::string("showTip")   ? "(Ljava/lang/String;)V"
                                                                       : "()V")))
            << c.name;
    }
    // The table's openVideo entry has an empty callback, so a counting one is needed to show that
    // no reward is given.
    constant.openVideo([&] { ++granted; });
    EXPECT_EQ(granted, 0) << "a video that cannot be shown grants nothing";
}

TEST_F(ConstantOnAndroidTest, TestModeNeverCallsTheHost) {
    Constant& constant = AddConstant(true);
    for (const GetterCase& c : kGetters) {
        // The host is given its answers although it must not be asked; for getAge it would say 16
        // where test mode says 18.
        c.answer(javaHost);
        EXPECT_EQ(c.call(constant), c.testAnswer) << c.name;
    }
    int granted = 0;
    for (const CommandCase& c : kCommands) {
        c.run(constant);
    }
    constant.openVideo([&] { ++granted; });
    // No frame was stepped, so in test mode openVideo grants the reward within the call itself.
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_EQ(javaHost.takeCalls(), Lines{});
}

TEST_F(ConstantOnAndroidTest, TheLowLevelHelpersReachTheCurrentActivityWhateverTheMode) {
    Constant& constant = AddConstant(true);
    // Test mode is on, yet this call reaches the host: the isTest check does not apply to the
    // low-level helpers.
    constant.androidJni("moreGame");
    EXPECT_EQ(javaHost.takeCalls(), Lines{"moreGame()"});

    // The caller owns the returned activity wrapper.
    const std::unique_ptr<engine::HostActivity> activity = constant.getAndroidJo();
    ASSERT_NE(activity, nullptr);
    EXPECT_TRUE(activity->call("wuchu", engine::HostResultType::Void, {}).has_value());
    EXPECT_EQ(javaHost.takeCalls(), Lines{"wuchu()"});

    // With no current activity left, the helper returns null, which callers have to check for.
    JavaTestHost::uninstall();
    EXPECT_EQ(constant.getAndroidJo(), nullptr) << "looked up afresh, never cached";
}

TEST_F(ConstantOnAndroidTest, TheHostsSuccessRunsOnlyTheLatestRequestAndRunsItAgain) {
    Constant& constant = AddConstant();
    AddRewardNode();
    std::vector<std::string> ran;

    // A success without a request runs nothing but is still logged, which is why the count at the
    // end is 3 and not 2.
    javaHost.sendRewardSuccess();
    Step();
    EXPECT_TRUE(ran.empty()) << "nothing before any request";

    constant.openVideo([&] { ran.push_back("first"); });
    constant.openVideo([&] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty()) << "nothing until the host reports success";
    EXPECT_EQ(javaHost.takeCalls(), (Lines{"openVideo()", "openVideo()"}));

    javaHost.sendRewardSuccess();
    Step();
    // One callback is kept at a time, so the second request has replaced the first.
    EXPECT_EQ(ran, Lines{"second"});
    javaHost.sendRewardSuccess();
    Step();
    // Granting does not clear the callback, so each further success runs it again until another
    // request replaces it.
    EXPECT_EQ(ran, (Lines{"second", "second"}));
    EXPECT_EQ(log.count("RewardSuccess"), 3u);
}

TEST_F(ConstantOnAndroidTest, ASuccessReportedDuringTheHostCallRunsOnTheMainThreadNextFrame) {
    Constant& constant = AddConstant();
    AddRewardNode();
    // Makes the host report success while openVideo is still running.
    javaHost.setBool("rewardOnOpenVideo", true);
    std::vector<std::thread::id> ran;

    constant.openVideo([&] { ran.push_back(std::this_thread::get_id()); });
    EXPECT_TRUE(ran.empty());
    Step();
    // Comparing thread ids shows that the callback ran on the thread that steps the world, and not
    // on one the host might report from.
    EXPECT_EQ(ran, std::vector<std::thread::id>{std::this_thread::get_id()});
}

// The success arrives while the next scene loads in the background with its
// activation held back: the reward node, kept across loads, takes it, and
// the request made in the old scene is granted.
TEST_F(ConstantOnAndroidTest, ASuccessDuringABackgroundLoadIsDelivered) {
    // Atomic because the test thread sets it while the worker that prepares the scene reads it.
    // The prepare lambda holds it by reference, so preparation has to end before this function
    // returns.
    std::atomic<bool> releasePreparation{false};
    scenes().registerScene(
        {.name = "Menu", .prepare = {}, .build = [this](engine::World&, engine::ScenePreparation*) {
             AddConstant();
             AddRewardNode();
         }});
    scenes().registerScene(
        {.name = "Game",
         .prepare =
             [&](std::function<void(float)> reportProgress) {
                 while (!releasePreparation) {
                     reportProgress(0.5f);
                     std::this_thread::sleep_for(std::chrono::milliseconds(1));
                 }
                 return std::unique_ptr<engine::ScenePreparation>();
             },
         .build = [this](engine::World&, engine::ScenePreparation*) { AddConstant(); }});
    scenes().loadScene("Menu");
    Step();

    int granted = 0;
    // The request goes to the Constant of the Menu scene, which is the active one at this point.
    Constant::instance.in(world().services())->openVideo([&] { ++granted; });
    const std::shared_ptr<engine::SceneLoad> load = scenes().loadSceneAsync("Game");
    // Held back before any frame runs, so the load cannot activate the new scene early.
    load->setAllowActivation(false);

    javaHost.sendRewardSuccess();  // while the worker still prepares
    Step();
    EXPECT_EQ(granted, 1);
    releasePreparation = true;
    // Progress stops at 0.9 while activation is held. The limit of 5000 frames, each with a 1 ms
    // sleep, makes a stuck load fail at the check below instead of hanging.
    for (int frame = 0; frame < 5000 && load->progress() < 0.9f; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FLOAT_EQ(load->progress(), 0.9f);
    javaHost.sendRewardSuccess();  // prepared, activation held
    Step();
    // The callback has now run twice for one request, since the old scene and its Constant are
    // still there.
    EXPECT_EQ(granted, 2);
    EXPECT_FALSE(load->isDone());

    load->setAllowActivation(true);
    Step();
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(scenes().activeSceneName(), "Game");
    // The new scene's bridge has no request yet: a late success grants nothing.
    javaHost.sendRewardSuccess();
    Step();
    EXPECT_EQ(granted, 2);
    // The Game scene adds no RewardNode of its own, so the third line shows that the node from
    // Menu outlived the load.
    EXPECT_EQ(log.count("RewardSuccess"), 3u);
}

}  // namespace
