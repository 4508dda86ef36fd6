#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/resource/Resources.h"
#include "engine/ui/Text.h"
#include "scenes/GameScenes.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

// The game from a copy of the packaged assets whose units file names a
// sprite that is not there.
class ContentRefusalTest : public testing_support::SceneTest {
protected:
    void SetUp() override {
        fs::copy(engine::Resources::defaultRoots().front(), assets.path(),
                 fs::copy_options::recursive);
        const fs::path units = assets.path() / "content" / "units.toml";
        std::string text;
        {
            std::ifstream in(units, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        const std::string from = "icon = \"Sprites/Units/EnemyBrute\"";
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, from.size(), "icon = \"Sprites/Units/Nobody\"");
        line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        std::ofstream(units, std::ios::binary | std::ios::trunc) << text;
        engine::Resources::setRoots({assets.path()});
    }
    void TearDown() override { engine::Resources::setRoots(engine::Resources::defaultRoots()); }

    testing_support::TemporaryDirectory assets;
    // The line of the wrong sprite's name.
    int64_t line = 0;
};

// The play scene asked for opens the menu instead, which tells the player
// which file is wrong and why, as the log does; nothing of the play scene
// is left.
TEST_F(ContentRefusalTest, APlaySceneFromABrokenFileGoesBackToTheMenuAndSaysWhy) {
    scenes::registerScenes(scenes());
    scenes::startGame(scenes(), world(), scenes().buildIndexOf("Game"));
    Step();
    EXPECT_EQ(scenes().activeSceneName(), "Main");
    EXPECT_EQ(world().find("Player"), nullptr);
    EXPECT_EQ(world().find("GameCanvas"), nullptr);

    const std::string fault = "content/units.toml:" + std::to_string(line) +
                              ": the sprite \"Sprites/Units/Nobody\" is not there";
    ASSERT_TRUE(Shows("ToastCanvas/Content"));
    const auto* message = Object("ToastCanvas/Content/Message")->getComponent<engine::Text>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "内容文件有误，无法开始游戏：\n" + fault);
    EXPECT_TRUE(log.contains(
        "Game: the content files were refused, so the play scene does not open: " + fault));
}

}  // namespace
