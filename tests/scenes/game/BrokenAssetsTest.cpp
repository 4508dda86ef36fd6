#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/image/SpriteLibrary.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Text.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/services/LocalizationManager.h"
#include "tests/scenes/game/PlaySceneTest.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

// The play scene from a copy of the packaged assets with faults put in: the
// picker button's sprite missing, the fire button's not a picture, the move
// stick's base cut short, and the picker button's caption a broken line of
// the language table.
class BrokenAssetsTest : public testing_support::PlaySceneTest {
protected:
    void SetUp() override {
        const fs::path packaged = engine::Resources::defaultRoots().front();
        fs::copy(packaged, assets.path(), fs::copy_options::recursive);
        const fs::path buttons = assets.path() / "Sprites" / "Buttons";
        fs::remove(buttons / "Sandbox.png");
        std::ofstream(buttons / "Fire.png", std::ios::binary) << "not a picture";
        CutShort(assets.path() / "Sprites" / "Joystick" / "Base.png");
        BreakLine(assets.path() / "My" / "lang.txt", "sandbox=沙盒=Sandbox", "sandbox=沙盒");

        engine::Resources::setRoots({assets.path()});
        engine::SpriteLibrary::clear();
        // The scene reads the language table afresh as it starts.
        OpenPlayScene();
        Simulate(0.5f);
    }
    void TearDown() override {
        engine::Resources::setRoots(engine::Resources::defaultRoots());
        engine::SpriteLibrary::clear();
        game::LocalizationManager::ResetInstance(world());
        PlaySceneTest::TearDown();
    }

    static void CutShort(const fs::path& file) {
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        ASSERT_GT(bytes.size(), 60u);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, 60);
    }
    static void BreakLine(const fs::path& file, const std::string& line, const std::string& broken) {
        std::string text;
        {
            std::ifstream in(file, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        const size_t at = text.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        text.replace(at, line.size(), broken);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    // How many log lines hold `part`.
    size_t LinesWith(std::string_view part) const {
        size_t count = 0;
        for (const std::string& line : log.texts()) {
            count += line.find(part) != std::string::npos;
        }
        return count;
    }

    testing_support::TemporaryDirectory assets;
};

// Each fault is one log line; the controls still show, take touches and do
// their work, and the rest of the table still names the controls.
TEST_F(BrokenAssetsTest, ControlsWithoutTheirPicturesStillWork) {
    EXPECT_TRUE(log.contains("sprite \"Sprites/Buttons/Sandbox\" is missing"));
    EXPECT_GE(LinesWith("sprite \"Sprites/Buttons/Fire\" could not be decoded: "), 1u);
    EXPECT_GE(LinesWith("sprite \"Sprites/Joystick/Base\" could not be decoded: "), 1u);
    EXPECT_EQ(LinesWith("has fewer than three fields; skipped"), 1u);

    const auto* caption = Object(Control("Sandbox_Btn/Caption"))->getComponent<engine::Text>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "");
    const auto* fireCaption =
        Object(std::string(kFire) + "/Caption")->getComponent<engine::Text>();
    ASSERT_NE(fireCaption, nullptr);
    EXPECT_EQ(fireCaption->text(), "开火");

    const engine::Vec3 start = PlayerPosition();
    Walk({0.0f, 300.0f}, 1.0f);
    EXPECT_GT(glm::distance(start, PlayerPosition()), 2.0f) << "the move stick did not work";
    Pick("Paper", 0);
    Fire(0.1f);
    EXPECT_EQ(Sandbox().allItems.size(), 1u) << "the picker or the fire button did not work";
}

}  // namespace
