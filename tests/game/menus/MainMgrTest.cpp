/*
 * Checks the main menu: the view it shows, the screen messages it logs for the host, its sounds
 * and the way to the loader. Each test first stores the settings it needs, then calls Build(),
 * which wires the menu by hand and runs one frame. After that the tests act through the menu's own
 * methods and read the results from the views, the sound players, the log and the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/SoundPlayer.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Constant.h"
#include "game/core/DataMgr.h"
#include "game/menus/MainMgr.h"
#include "game/services/SoundBank.h"
#include "tests/support/EngineTest.h"

namespace {

using game::MAIN_VIEW;

// A menu with three views, its music and click players, a guide hint and a
// bridge that answers off Android.
class MainMgrTest : public testing_support::EngineTest {
protected:
    // Values such as "Sound" and "Guide" must be in the store before this call, because the menu
    // has already applied them when it returns.
    void Build() {
        world().createObject("DataMgr").addComponent<game::DataMgr>();
        world().createObject("Constant").addComponent<game::Constant>().isTest = false;
        menu = &world().createObject("MainMgr").addComponent<game::MainMgr>();
        // The order matters: the tests expect the main view at index 0, the map at 1 and the
        // settings at 2.
        for (const char* name : {"MainView", "MapView", "SettingView"}) {
            menu->views.push_back(world().createObject(name));
        }
        music = &world().createObject("BGM").addComponent<engine::SoundPlayer>();
        music->setClip(game::SoundBank::Instance().menuMusic);
        music->setLoop(true);
        click = &world().createObject("Click").addComponent<engine::SoundPlayer>();
        menu->audio_BGM = music;
        menu->audio_Click = click;
        menu->clip_Click = game::SoundBank::Instance().click;
        menu->guide = world().createObject("Guide");
        // The frame comes last so that the menu starts with all its fields set.
        Step();
    }

    // One flag for each view, in the order of menu->views, so one comparison also catches a second
    // view left open.
    std::vector<bool> ViewsShown() const {
        std::vector<bool> shown;
        for (const auto& view : menu->views) {
            shown.push_back(view->activeSelf());
        }
        return shown;
    }

    game::MainMgr* menu = nullptr;
    engine::SoundPlayer* music = nullptr;
    engine::SoundPlayer* click = nullptr;
};

TEST_F(MainMgrTest, StartsOnTheMainViewWithTheMusicAtTheStoredLoudness) {
    engine().store().setInt("Sound", 40);
    Build();
    EXPECT_EQ(ViewsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(log.contains("changeState1"));
    EXPECT_TRUE(music->isPlaying());
    // The stored loudness is a percentage: 40 gives a volume of 0.4.
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    // The tutorial has not been completed yet.
    EXPECT_TRUE(menu->guide->activeSelf());
}

TEST_F(MainMgrTest, TheGuideHintIsHiddenOnceTheTutorialIsDone) {
    // A stored 0 means the tutorial is done; with nothing stored the hint shows, as the test above
    // expects.
    engine().store().setInt("Guide", 0);
    Build();
    EXPECT_FALSE(menu->guide->activeSelf());
}

TEST_F(MainMgrTest, SwitchViewShowsOneViewAndTellsTheHostItsScreen) {
    Build();
    struct Case {
        MAIN_VIEW view;
        std::vector<bool> shown;
        const char* screen;  // none: the host is told nothing
    };
    // The cases run in turn on one menu, each starting from the view the last one left. NONE
    // follows MAIN, so it has an open view to hide.
    const Case cases[] = {
        {MAIN_VIEW::MAP, {false, true, false}, "changeState5"},
        {MAIN_VIEW::SETTING, {false, false, true}, "changeState4"},
        {MAIN_VIEW::MAIN, {true, false, false}, "changeState1"},
        {MAIN_VIEW::NONE, {false, false, false}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.view));
        // Drops the message from Build() or the previous case, so the comparison below proves that
        // exactly one message was sent.
        log.clear();
        menu->Switch_View(c.view);
        EXPECT_EQ(ViewsShown(), c.shown);
        if (c.screen) {
            EXPECT_EQ(log.texts(), std::vector<std::string>{c.screen});
        } else {
            EXPECT_TRUE(log.texts().empty());
        }
    }
}

TEST_F(MainMgrTest, ButtonNamesChangeViewsAndEveryPressClicks) {
    Build();
    struct Case {
        const char* name;
        std::vector<bool> shown;
    };
    // The order matters here too: each close button is pressed while its view is open, and the
    // unknown name comes when the main view is showing, which must stay.
    const Case cases[] = {
        {"Play", {false, true, false}},         {"MapClose", {true, false, false}},
        {"Setting", {false, false, true}},      {"SettingClose", {true, false, false}},
        {"NoSuchButton", {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t clicks = click->oneShots().size();
        menu->Button_Click(c.name);
        EXPECT_EQ(ViewsShown(), c.shown);
        // This has to be an ASSERT, since back() on an empty list is undefined.
        ASSERT_EQ(click->oneShots().size(), clicks + 1);
        EXPECT_FLOAT_EQ(click->oneShots().back().volumeScale, 1.0f);
    }
}

TEST_F(MainMgrTest, TheMapStoresThePlaySceneAndOpensTheLoader) {
    int loaderBuilds = 0;
    scenes().registerScene(
        {"Loading", nullptr, [&](engine::World&, engine::ScenePreparation*) { ++loaderBuilds; }});
    Build();
    menu->Button_Click("Map1");
    EXPECT_EQ(engine().store().getString("Scene"), "Game");
    // The scene name is stored at the press itself, but the loader is checked only after a frame
    // has run.
    Step();
    EXPECT_EQ(scenes().activeSceneName(), "Loading");
    EXPECT_EQ(loaderBuilds, 1);
}

TEST_F(MainMgrTest, AtVolumeZeroThereIsNoMusicNorClickUntilTheVolumeRises) {
    engine().store().setInt("Sound", 0);
    Build();
    EXPECT_FALSE(music->isPlaying());
    menu->Button_Click("Play");
    EXPECT_TRUE(click->oneShots().empty());

    // The new volume is stored first and then applied by UpdateVolume(), which must also start
    // music that was silent since the menu opened.
    game::DataMgr::Volume(world().services(), 60);
    menu->UpdateVolume();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);

    game::DataMgr::Volume(world().services(), 0);
    menu->UpdateVolume();
    // At zero the player is switched off as well as stopped.
    EXPECT_FALSE(music->enabled());
    EXPECT_FALSE(music->isPlaying());
}

}  // namespace
