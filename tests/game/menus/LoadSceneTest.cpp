#include "game/menus/LoadScene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/image/SpriteLibrary.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace {

// A loader scene with its bar, and the scenes it can open.
class LoadSceneTest : public testing_support::EngineTest {
protected:
    LoadSceneTest() {
        scenes().registerScene({"Main", nullptr, nullptr});
        scenes().registerScene({"Game", nullptr, nullptr});
        scenes().registerScene({"Loading", nullptr, [this](engine::World& world,
                                                           engine::ScenePreparation*) {
                                    bar = &world.createObject("Bar").addComponent<engine::Image>();
                                    bar->setType(engine::Image::Type::Filled);
                                    world.createObject("LoadScene")
                                        .addComponent<game::LoadScene>()
                                        .progress = bar;
                                }});
    }

    // Opens the loader and runs frames of `frameTime` until another scene
    // is active; gives the seconds that took, recording the bar's fills.
    float LoadFor(float frameTime) {
        scenes().loadScene("Loading");
        float seconds = 0.0f;
        while (scenes().activeSceneName() == "Loading" && seconds < 10.0f) {
            fills.push_back(bar->fillAmount());
            Step(1, frameTime);
            seconds += frameTime;
        }
        return seconds;
    }

    engine::Image* bar = nullptr;
    std::vector<float> fills;
};

TEST_F(LoadSceneTest, TheBarCountsStepsOfAFiftiethFromATenthToFull) {
    engine().store().setString("Scene", "Game");
    // Frames longer than a step: one step a frame.
    const float seconds = LoadFor(0.025f);
    EXPECT_EQ(scenes().activeSceneName(), "Game");
    ASSERT_GT(fills.size(), 3u);
    // fills[0] is the bar as built; the loader starts in the first frame
    // at 0.1 and takes its first step at once.
    for (size_t i = 1; i + 5 < fills.size(); ++i) {
        EXPECT_NEAR(fills[i], 0.1f + 0.009f * static_cast<float>(i), 1e-4f) << "step " << i;
    }
    EXPECT_FLOAT_EQ(fills.back(), 1.0f);
    // About 100 steps and the settling wait of 0.1 s.
    EXPECT_GE(seconds, 2.5f);
    EXPECT_LE(seconds, 2.7f);
}

TEST_F(LoadSceneTest, EachStepLastsAtLeastAFiftiethOfRealTimeAndOneFrame) {
    engine().store().setString("Scene", "Game");
    // At 60 frames a second a step of 0.02 s spans two frames.
    EXPECT_GT(LoadFor(1.0f / 60.0f), 3.3f);
    EXPECT_EQ(scenes().activeSceneName(), "Game");
}

TEST_F(LoadSceneTest, TheLoaderOpensTheMenuWhenNoSceneOrAnUnknownOneIsStored) {
    for (const char* stored : {"", "Nowhere", "Loading"}) {
        SCOPED_TRACE(stored);
        if (*stored) {
            engine().store().setString("Scene", stored);
        }
        LoadFor(0.05f);
        EXPECT_EQ(scenes().activeSceneName(), "Main");
    }
    EXPECT_TRUE(log.contains(
        "LoadScene: the stored scene \"Nowhere\" is not in the build; opening \"Main\""));
    EXPECT_TRUE(log.contains(
        "LoadScene: the stored scene \"Loading\" is the loader itself; opening \"Main\""));
}

TEST_F(LoadSceneTest, TheLoaderFreesTheSpritesNothingShowsAnyMore) {
    engine::Resources::setRoots(engine::Resources::defaultRoots());
    engine::SpriteLibrary::clear();
    // One sprite an image still shows, one that nothing holds.
    auto& kept = world().createObject("Badge").addComponent<engine::Image>();
    world().keepAcrossLoads(kept.gameObject());
    kept.setSprite(engine::SpriteLibrary::load("My/Textrues/8"));
    std::weak_ptr<const engine::Sprite> dropped = engine::SpriteLibrary::load("My/Textrues/12");
    const engine::Sprite* shown = kept.sprite().get();

    LoadFor(0.05f);
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(engine::SpriteLibrary::load("My/Textrues/8").get(), shown);
    EXPECT_TRUE(log.contains("LoadScene: freed 1 sprites nothing uses"));
    engine::SpriteLibrary::clear();
}

}  // namespace
