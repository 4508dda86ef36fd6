/*
 * Covers registering scenes, replacing one by another, and loading in the background. A scene is a
 * name with a build step, and may have a prepare step for a worker thread and a warm-up step. The
 * tests register small scenes whose recorders show when the old one goes and the new one comes. A
 * load outside a frame is complete when the call returns, one asked for inside a frame waits for
 * its end, and a background load is activated by a step once it is prepared and allowed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/engine/support/RecordingEngineTest.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::SceneLoad;
using engine::ScenePreparation;
using engine::World;
using testing_support::RecordingComponent;
using Events = std::vector<std::string>;
using Hook = RecordingComponent::Hook;

// What a level's background preparation hands to its builder.
struct LevelData : ScenePreparation {
    // Made by the prepare step and handed to the build step as a ScenePreparation pointer, which
    // the builder casts back.
    explicit LevelData(int value) : enemies(value) {}
    int enemies;
};

class SceneManagerTest : public testing_support::RecordingEngineTest {
protected:
    // A scene of top-level objects, each with a recorder named after it.
    int AddScene(std::string name, std::vector<std::string> objects) {
        // Gives back the build index, which for a name already taken is that of the first scene.
        // The builder holds its own copy of `objects`, as it runs at each load, long after this
        // call has returned.
        return scenes().registerScene(
            {.name = std::move(name), .prepare = {}, .build = [this, objects](World& w, auto*) {
                 for (const std::string& object : objects) {
                     Record(w.createObject(object), object);
                 }
             }});
    }

    // The order fixes the build indexes, Menu 0 and Level 1, which the tests that load by number
    // rely on.
    void AddMenuAndLevel() {
        AddScene("Menu", {"Title"});
        AddScene("Level", {"Ship"});
    }

    // Waits for a background thread, for as long as a slow machine may need.
    static bool Eventually(const std::function<bool()>& condition) {
        // A steady clock, so that setting the system time can neither cut the wait short nor
        // stretch it.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Asked before the first sleep, so a condition that already holds costs no wait. It may
        // also do work: one caller runs engine steps in it.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

TEST_F(SceneManagerTest, ScenesAreNumberedInTheOrderTheyAreRegistered) {
    EXPECT_EQ(AddScene("Menu", {}), 0);
    EXPECT_EQ(AddScene("Level", {}), 1);
    // The repeated name gets the first one's index and adds nothing, so the count below is still
    // 2.
    EXPECT_EQ(AddScene("Menu", {}), 0);
    EXPECT_TRUE(log.contains("scene \"Menu\" is registered twice; the first stays"));
    EXPECT_EQ(scenes().sceneCount(), 2);
    EXPECT_EQ(scenes().buildIndexOf("Level"), 1);
    EXPECT_EQ(scenes().buildIndexOf("Nowhere"), -1);
    EXPECT_FALSE(scenes().hasLoadedScene());
    EXPECT_EQ(scenes().activeSceneIndex(), -1);
}

struct LoadCase : testing_support::NamedCase {
    bool (*load)(engine::SceneManager& scenes);
};

class LoadSceneTest : public SceneManagerTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadSceneTest, LoadingReplacesTheSceneRunningTheHooksOfBoth) {
    AddMenuAndLevel();
    ASSERT_TRUE(scenes().loadScene("Menu"));
    EXPECT_EQ(Take(), (Events{"awake Title", "onEnable Title"}));

    EXPECT_TRUE(GetParam().load(scenes()));
    // The old scene is disabled and destroyed before the new one is built. Start is missing
    // because no frame has run yet.
    EXPECT_EQ(Take(),
              (Events{"onDisable Title", "onDestroy Title", "awake Ship", "onEnable Ship"}));
    EXPECT_EQ(scenes().activeSceneName(), "Level");
    EXPECT_EQ(scenes().activeSceneIndex(), 1);
    EXPECT_EQ(world().find("Title"), nullptr);
    EXPECT_NE(world().find("Ship"), nullptr);
}

const LoadCase kLoadCases[] = {
    {{"ByName"}, [](engine::SceneManager& s) { return s.loadScene("Level"); }},
    {{"ByBuildIndex"}, [](engine::SceneManager& s) { return s.loadScene(1); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, LoadSceneTest, ::testing::ValuesIn(kLoadCases),
                         testing_support::CaseName());

struct UnknownSceneCase : testing_support::NamedCase {
    // Has to return false in every case; the test checks this at the call.
    bool (*load)(engine::SceneManager& scenes);
    const char* error;
    // Asks from within an update hook, where a good load would be put off to the end of the frame;
    // an unknown scene has to be refused at once even there.
    bool insideAFrame;
};

class UnknownSceneTest : public SceneManagerTest,
                         public ::testing::WithParamInterface<UnknownSceneCase> {};

TEST_P(UnknownSceneTest, AnUnknownSceneIsALogLineAndNoChange) {
    const UnknownSceneCase& c = GetParam();
    AddMenuAndLevel();
    scenes().loadScene("Menu");
    // Kept for comparison: it must be the very same object afterwards, not a rebuilt one with the
    // same name.
    GameObject* title = world().find("Title");
    Frame();
    Take();

    if (c.insideAFrame) {
        world().find("Title")->getComponent<RecordingComponent>()->once(
            Hook::Update, [&] { EXPECT_FALSE(c.load(scenes())); });
        Frame();
    } else {
        EXPECT_FALSE(c.load(scenes()));
    }
    EXPECT_TRUE(log.contains(c.error)) << c.error;
    EXPECT_EQ(scenes().activeSceneName(), "Menu");
    EXPECT_EQ(world().find("Title"), title);
    // An unloaded or rebuilt scene would leave awake, onEnable, onDisable or onDestroy here. Frame
    // hooks are allowed because one of the cases runs a frame.
    for (const std::string& event : Take()) {
        EXPECT_TRUE(event.starts_with("fixedUpdate") || event.starts_with("update") ||
                    event.starts_with("lateUpdate"))
            << event;
    }
}

// Two scenes are registered, with the indexes 0 and 1, so 2 is the first one past the end.
const UnknownSceneCase kUnknownSceneCases[] = {
    {{"Name"},
     [](engine::SceneManager& s) { return s.loadScene("Nowhere"); },
     "cannot load scene \"Nowhere\": there is no such scene",
     false},
    {{"NameInsideAFrame"},
     [](engine::SceneManager& s) { return s.loadScene("Nowhere"); },
     "cannot load scene \"Nowhere\": there is no such scene",
     true},
    {{"IndexPastTheEnd"},
     [](engine::SceneManager& s) { return s.loadScene(2); },
     "cannot load scene 2: there is no scene with that build index",
     false},
    {{"NegativeIndex"},
     [](engine::SceneManager& s) { return s.loadScene(-1); },
     "cannot load scene -1: there is no scene with that build index",
     false},
};

INSTANTIATE_TEST_SUITE_P(Cases, UnknownSceneTest, ::testing::ValuesIn(kUnknownSceneCases),
                         testing_support::CaseName());

TEST_F(SceneManagerTest, ALoadAskedForInsideAFrameHappensAtTheEndOfThatFrame) {
    AddMenuAndLevel();
    scenes().loadScene("Menu");
    Frame();
    Take();

    world().find("Title")->getComponent<RecordingComponent>()->once(Hook::Update, [this] {
        // True means that the load was accepted, not that it is done: the next line still finds
        // the old scene active.
        EXPECT_TRUE(scenes().loadScene("Level"));
        EXPECT_EQ(scenes().activeSceneName(), "Menu");
    });
    Frame();
    // The old scene finishes its frame, lateUpdate included, before it is taken down. The new one
    // wakes in the same frame, but starts in the next.
    EXPECT_EQ(Take(),
              (Events{"fixedUpdate Title", "update Title", "lateUpdate Title", "onDisable Title",
                      "onDestroy Title", "awake Ship", "onEnable Ship"}));
    EXPECT_EQ(scenes().activeSceneName(), "Level");
    Frame();
    EXPECT_EQ(Take(), (Events{"start Ship", "fixedUpdate Ship", "update Ship", "lateUpdate Ship"}));
}

TEST_F(SceneManagerTest, ObjectsKeptAcrossLoadsSurviveWithTheirWholeTree) {
    scenes().registerScene({.name = "Menu", .prepare = {}, .build = [this](World& w, auto*) {
                                GameObject& player = w.createObject("Player");
                                Record(player, "Player");
                                GameObject& camera = w.createObject("Camera", &player.transform());
                                Record(camera, "Camera");
                                // Asked for on a child: the whole tree stays.
                                w.keepAcrossLoads(camera);
                                Record(w.createObject("Title"), "Title");
                            }});
    AddScene("Level", {"Ship"});
    AddScene("Hangar", {"Crane"});
    scenes().loadScene("Menu");
    // Handles, so that a lost object would read as none in the checks below and not leave a
    // dangling pointer.
    const Handle<GameObject> player(world().find("Player"));
    const Handle<GameObject> camera(world().find("Player/Camera"));
    Take();

    scenes().loadScene("Level");
    // A second load, to show that the objects stay for good and not just for the next change.
    scenes().loadScene("Hangar");
    // Player and Camera do not appear at all: kept objects are neither disabled nor woken again.
    EXPECT_EQ(Take(),
              (Events{"onDisable Title", "onDestroy Title", "awake Ship", "onEnable Ship",
                      "onDisable Ship", "onDestroy Ship", "awake Crane", "onEnable Crane"}));
    EXPECT_TRUE(player && camera);
    EXPECT_TRUE(player->activeInHierarchy() && camera->activeInHierarchy());
    EXPECT_EQ(world().find("Player/Camera"), camera.get());
}

TEST_F(SceneManagerTest, TheStartHookRunsOnceAfterTheFirstSceneIsBuilt) {
    AddMenuAndLevel();
    std::vector<std::string> seen;
    // Notes the scene's name and whether its object exists, which proves that the hook runs after
    // the build and not before.
    scenes().addStartHook([&] {
        seen.push_back(scenes().activeSceneName() + (world().find("Title") ? " with Title" : ""));
    });
    // A frame with no scene loaded must not set the hook off.
    Frame();
    EXPECT_TRUE(seen.empty());

    scenes().loadScene("Menu");
    scenes().loadScene("Level");
    scenes().loadScene("Menu");
    // Three loads leave one entry, although the third brings back the same scene.
    EXPECT_EQ(seen, (std::vector<std::string>{"Menu with Title"}));
}

// Where a load can be asked for while another scene is being made.
enum class LoadFrom { BootstrapAwake, BootstrapDestroyed, StartHook };

struct NestedLoadCase : testing_support::NamedCase {
    LoadFrom from;
};

class NestedLoadTest : public SceneManagerTest,
                       public ::testing::WithParamInterface<NestedLoadCase> {};

// Boot scenes commonly hand over to the menu as soon as they wake.
TEST_P(NestedLoadTest, ALoadAskedForWhileASceneIsMadeFollowsOnceItIsComplete) {
    const LoadFrom from = GetParam().from;
    scenes().registerScene(
        {.name = "Boot", .prepare = {}, .build = [this, from](World& w, auto*) {
             // The recorder wakes inside this call, but its Awake action is set on the next lines;
             // what matters is that the request comes while the scene is still being made.
             RecordingComponent& bootstrap = Record(w.createObject("Bootstrap"), "Bootstrap");
             const Hook hook = from == LoadFrom::BootstrapAwake ? Hook::Awake : Hook::OnDestroy;
             if (from != LoadFrom::StartHook) {
                 bootstrap.on(hook, [this] { scenes().loadScene("Menu"); });
             }
         }});
    AddMenuAndLevel();
    // Here the bootstrap asks for nothing; the request comes from the hook that runs after the
    // first scene is built.
    if (from == LoadFrom::StartHook) {
        scenes().addStartHook([this] { scenes().loadScene("Menu"); });
    }

    scenes().loadScene("Boot");
    // Loading Level takes the bootstrap down, and its onDestroy asks for Menu in the middle of
    // that load. Menu has to follow once Level is complete, so the ship is built and removed
    // again.
    if (from == LoadFrom::BootstrapDestroyed) {
        scenes().loadScene("Level");
    }
    // The checks come after a frame, so they hold whether the second load follows directly or at
    // the end of the frame.
    Frame();
    EXPECT_EQ(scenes().activeSceneName(), "Menu");
    EXPECT_EQ(world().find("Bootstrap"), nullptr);
    EXPECT_EQ(world().find("Ship"), nullptr);
    EXPECT_NE(world().find("Title"), nullptr);
}

const NestedLoadCase kNestedLoadCases[] = {
    {{"AwakeOfTheNewScene"}, LoadFrom::BootstrapAwake},
    {{"OnDestroyOfTheOldScene"}, LoadFrom::BootstrapDestroyed},
    {{"StartHook"}, LoadFrom::StartHook},
};

INSTANTIATE_TEST_SUITE_P(Cases, NestedLoadTest, ::testing::ValuesIn(kNestedLoadCases),
                         testing_support::CaseName());

TEST_F(SceneManagerTest, ABackgroundLoadPreparesOnAWorkerThreadAndWaitsForActivation) {
    AddScene("Menu", {"Title"});
    // Lets the test hold the worker inside the prepare step, so the half-finished state can be
    // looked at without a race.
    std::promise<void> letPrepareFinish;
    std::shared_future<void> prepareMayFinish = letPrepareFinish.get_future().share();
    std::thread::id prepareThread;
    int enemiesBuilt = 0;
    scenes().registerScene({.name = "Level",
                            .prepare =
                                [&](const std::function<void(float)>& reportProgress) {
                                    prepareThread = std::this_thread::get_id();
                                    reportProgress(0.5f);
                                    prepareMayFinish.wait();
                                    return std::make_unique<LevelData>(12);
                                },
                            .build =
                                [&](World& w, ScenePreparation* prepared) {
                                    // The cast fits because the pointer is what this same scene's
                                    // prepare step returned.
                                    enemiesBuilt = static_cast<LevelData*>(prepared)->enemies;
                                    w.createObject("Ship");
                                }});
    scenes().loadScene("Menu");

    const std::shared_ptr<SceneLoad> load = scenes().loadSceneAsync("Level");
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->failed());
    ASSERT_TRUE(Eventually([&] { return load->progress() > 0.0f; }));
    // Preparing fills the first 0.9 of the progress, so a reported 0.5 reads as 0.45; the last
    // tenth comes with the activation.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f * 0.5f);
    // The worker is still held, and steps alone must not complete the load.
    Step(3);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(scenes().activeSceneName(), "Menu");

    // Closed before the worker is let go, so the steps that follow cannot activate the scene.
    load->setAllowActivation(false);
    letPrepareFinish.set_value();
    ASSERT_TRUE(Eventually([&] { return load->progress() >= 0.9f; }));
    // Prepared but not allowed: the progress stays at 0.9 and the old scene keeps running.
    Step(5);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(scenes().activeSceneName(), "Menu");
    EXPECT_NE(world().find("Title"), nullptr);

    load->setAllowActivation(true);
    // Steps inside the condition, because the activation happens in a step on this thread; waiting
    // alone would never bring it about.
    ASSERT_TRUE(Eventually([&] {
        Step();
        return load->isDone();
    }));
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(scenes().activeSceneName(), "Level");
    EXPECT_EQ(world().find("Title"), nullptr);
    EXPECT_NE(world().find("Ship"), nullptr);
    EXPECT_EQ(enemiesBuilt, 12);
    // A default id belongs to no thread, so this shows that the prepare step ran at all, and the
    // next line that it ran elsewhere.
    EXPECT_NE(prepareThread, std::thread::id());
    EXPECT_NE(prepareThread, std::this_thread::get_id());
}

TEST_F(SceneManagerTest, ABackgroundLoadOfASceneWithNoPrepareStepWaitsOnlyForActivation) {
    AddScene("Menu", {"Title"});
    AddScene("Level", {"Ship"});
    scenes().loadScene("Menu");

    const std::shared_ptr<SceneLoad> load = scenes().loadSceneAsync("Level");
    load->setAllowActivation(false);
    // With nothing to prepare the load stands at 0.9 from the start, before a single step.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    Step(3);
    EXPECT_EQ(scenes().activeSceneName(), "Menu");

    load->setAllowActivation(true);
    // One step is enough, as there is no worker to wait for.
    Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(scenes().activeSceneName(), "Level");
    EXPECT_NE(world().find("Ship"), nullptr);
}

// A scene's warm-up step runs once a frame on the main thread while its
// background load waits, until it has nothing left; the activation does
// not wait for it, and a load of its own starts it afresh.
TEST_F(SceneManagerTest, AWarmUpStepRunsOnceAFrameWhileTheLoadWaitsAndDoesNotHoldItBack) {
    AddScene("Menu", {"Title"});
    std::vector<int> steps;
    int warmUps = 0;
    scenes().registerScene({.name = "Level",
                            .prepare = {},
                            .build = [](World& w, ScenePreparation*) { w.createObject("Ship"); },
                            .warmUp =
                                [&] {
                                    // Counts how often a warm-up is begun, once for each load, and
                                    // so gives every load its own number in `steps`.
                                    const int load = ++warmUps;
                                    // The returned function carries its own countdown. From 3 it
                                    // goes to 2 and 1, returning true, then to 0, returning false,
                                    // which ends it after three calls.
                                    return [&steps, load, left = 3]() mutable {
                                        steps.push_back(load);
                                        return --left > 0;
                                    };
                                }});
    scenes().loadScene("Menu");

    const std::shared_ptr<SceneLoad> held = scenes().loadSceneAsync("Level");
    held->setAllowActivation(false);
    // Five steps but three entries: once the function has returned false it is not called again.
    Step(5);
    EXPECT_EQ(steps, (std::vector<int>{1, 1, 1}));
    held->setAllowActivation(true);
    Step();
    EXPECT_EQ(scenes().activeSceneName(), "Level");

    steps.clear();
    // Loads the scene that is already active. Activation is allowed from the start, so one step
    // both warms up once and activates, and the two calls left over are dropped.
    const std::shared_ptr<SceneLoad> again = scenes().loadSceneAsync("Level");
    Step();
    EXPECT_TRUE(again->isDone());
    EXPECT_EQ(steps, (std::vector<int>{2})) << "activated after its first step";
}

TEST_F(SceneManagerTest, ABackgroundLoadOfAnUnknownSceneFailsAndNeverCompletes) {
    AddScene("Menu", {"Title"});
    scenes().loadScene("Menu");

    const std::shared_ptr<SceneLoad> load = scenes().loadSceneAsync("Nowhere");
    // A failed load still gives an object and not null, so a caller can ask it in the same way as
    // a good one.
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(load->failed());
    EXPECT_TRUE(log.contains("cannot load scene \"Nowhere\": there is no such scene"));
    // Steps must neither finish the failed load nor touch the scene that is running.
    Step(10);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(scenes().activeSceneName(), "Menu");
}

}  // namespace
