/*
 * Loads the scene that holds the audio manager twice and checks that the first manager survives as
 * the only one.
 */
#include "game/services/AudioMgr.h"

#include <gtest/gtest.h>

#include "scenes/GameScenes.h"
#include "tests/support/EngineTest.h"

namespace {

using game::AudioMgr;

class AudioMgrTest : public testing_support::EngineTest {
protected:
    AudioMgrTest() { scenes::registerScenes(scenes()); }

    std::vector<AudioMgr*> AudioManagers() {
        std::vector<AudioMgr*> all;
        for (engine::GameObject* root : world().roots()) {
            // Walking the whole world finds a leftover second manager, which a look at Instance
            // alone would miss.
            for (AudioMgr* mgr : root->getComponentsInChildren<AudioMgr>(true)) {
                all.push_back(mgr);
            }
        }
        return all;
    }
};

TEST_F(AudioMgrTest, OpeningItsSceneTwiceLeavesTheFirstOnly) {
    scenes().loadScene(0);
    Step();
    AudioMgr* first = AudioMgr::Instance.get();
    ASSERT_NE(first, nullptr);

    scenes().loadScene(0);
    Step();
    EXPECT_EQ(AudioMgr::Instance.get(), first);
    EXPECT_EQ(AudioManagers(), std::vector<AudioMgr*>{first});
}

}  // namespace
