/*
 * Runs the launch scene headless and checks what it leaves in the world and the store. The tests
 * call StartGame, then look up the audio manager and the bridge through the world's services and
 * other objects by name. Loading scene 0 a second time must keep the same instances and add no
 * copies. Key presses, host messages and scene loads are each followed by a Step before their
 * effect is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/services/AudioMgr.h"
#include "game/services/SoundBank.h"
#include "scenes/GameScenes.h"
#include "scenes/HealthScene.h"
#include "scenes/ProcessObjects.h"
#include "tests/support/EngineTest.h"

namespace {

// The first scene as the game starts it.
class HealthSceneTest : public testing_support::EngineTest {
protected:
    // Registration comes first because loadScene picks the scene by its build index.
    void StartGame() {
        scenes::registerScenes(scenes());
        scenes().loadScene(0);
        Step();
    }

    // Searches the object tree instead of asking Instance, which gives one manager and so cannot
    // reveal a second.
    std::vector<game::AudioMgr*> AudioManagers() {
        std::vector<game::AudioMgr*> all;
        for (engine::GameObject* root : world().roots()) {
            for (game::AudioMgr* mgr : root->getComponentsInChildren<game::AudioMgr>(true)) {
                all.push_back(mgr);
            }
        }
        return all;
    }

    // Found below the canvas: while hidden, the panel is no active object.
    engine::GameObject& ToastPanel() {
        // Neither lookup is checked for null, so call this only after StartGame.
        return world().find("ToastCanvas")->transform().find("Content")->gameObject();
    }
    std::string ToastText() {
        return ToastPanel()
            .transform()
            .find("Message")
            ->gameObject()
            .getComponent<engine::Text>()
            ->text();
    }
};

TEST_F(HealthSceneTest, CarriesTheRewardNodeTheHostAddresses) {
    StartGame();
    ASSERT_TRUE(game::Constant::instance.in(world().services()));
    game::Constant::instance.in(world().services())->openVideo([] {});
    engine().hostMessages().post({scenes::kRewardNodeObject, "RewardSuccess", ""});
    Step();
    EXPECT_EQ(log.count("RewardSuccess"), 1u);
}

TEST_F(HealthSceneTest, TheAudioObjectClicksWithTheSynthesisedClick) {
    StartGame();
    ASSERT_TRUE(game::AudioMgr::Instance.in(world().services()));
    EXPECT_EQ(game::AudioMgr::Instance.in(world().services())->clips.click,
              game::SoundBank::Instance().click);
}

TEST_F(HealthSceneTest, OpeningItTwiceLeavesTheFirstAudioObjectOnly) {
    StartGame();
    game::AudioMgr* first = game::AudioMgr::Instance.in(world().services());
    // Two missing managers would also compare equal below, so the first one must exist.
    ASSERT_NE(first, nullptr);

    scenes().loadScene(0);
    Step();
    EXPECT_EQ(game::AudioMgr::Instance.in(world().services()), first);
    // The pointer check alone would miss a duplicate that never became Instance.
    EXPECT_EQ(AudioManagers(), std::vector<game::AudioMgr*>{first});
}

TEST_F(HealthSceneTest, OpeningItAgainMakesNoSecondBridgeRewardNodeOrTestPanel) {
    StartGame();
    game::Constant* bridge = game::Constant::instance.in(world().services());
    scenes().loadScene(0);
    Step();
    EXPECT_EQ(game::Constant::instance.in(world().services()), bridge);
    for (const char* kept : {"Constant", scenes::kRewardNodeObject, "CheatCanvas"}) {
        size_t copies = 0;
        for (const engine::GameObject* root : world().roots()) {
            copies += root->name() == kept ? 1 : 0;
        }
        // A count of 0 fails as well, so an object lost in the reload is caught too.
        EXPECT_EQ(copies, 1u) << kept;
    }
}

TEST_F(HealthSceneTest, TheDeleteKeyClearsTheStoreAndSaysSoInTheLanguageThePlayerReads) {
    struct Case {
        const char* language;
        const char* toast;
    };
    for (const Case& c :
         {Case{"zh", "已清除所有设置和存档"}, Case{"en", "All settings and progress cleared"}}) {
        SCOPED_TRACE(c.language);
        RestartEngine();
        // Stored before StartGame so that the launch already finds it.
        engine().store().setString("lang", c.language);
        engine().store().setInt("Sound", 40);
        StartGame();
        ASSERT_FALSE(ToastPanel().activeSelf());

        engine().input().pressKey(engine::Key::Delete);
        Step();
        engine().input().releaseKey(engine::Key::Delete);
        EXPECT_FALSE(engine().store().hasKey("Sound"));
        EXPECT_FALSE(engine().store().hasKey("lang"));
        EXPECT_TRUE(log.contains("the Delete key cleared every stored setting and all progress"));
        EXPECT_TRUE(ToastPanel().activeSelf());
        // In the "en" round the toast must be English even though "lang" has just been deleted.
        EXPECT_EQ(ToastText(), c.toast);
    }
}

}  // namespace
