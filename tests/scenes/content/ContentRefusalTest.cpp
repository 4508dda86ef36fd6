/*
 * Starts the play scene from a damaged copy of the assets and checks that the menu opens with a
 * toast and a log line giving the same reason. Each case supplies two functions: one damages the
 * copied content folder, the other works out the refusal expected from it. SetUp copies, damages
 * and only then points the resource roots at the copy; the test then launches, and TearDown
 * restores the roots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/resource/Resources.h"
#include "engine/ui/Text.h"
#include "scenes/GameScenes.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

// A fault put into a copy of the packaged assets' content folder, and the
// refusal it gives.
struct Refusal {
    const char* name;
    // Runs in SetUp on the copy, before the resource roots point there, so nothing has been read
    // from the folder yet.
    std::function<void(const fs::path& content)> breakIt;
    // The refusal, from the broken folder.
    std::function<std::string(const fs::path& content)> fault;
};

// The line of the units file that holds `part`.
int64_t LineOfUnits(const fs::path& content, std::string_view part) {
    // Reads the file as it is now, so it must be called after the damage is done for the line to
    // match the one reported.
    std::ifstream in(content / "units.toml", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const size_t at = text.find(part);
    return at == std::string::npos
               ? -1
               : 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
}

class ContentRefusalTest : public testing_support::SceneTest,
                           public testing::WithParamInterface<Refusal> {
protected:
    void SetUp() override {
        // The whole asset folder is copied, not just the content, because the menu that opens
        // instead needs its own assets too.
        fs::copy(engine::Resources::defaultRoots().front(), assets.path(),
                 fs::copy_options::recursive);
        GetParam().breakIt(assets.path() / "content");
        // The copy is the only root, so a file removed from it cannot be found in the shipped
        // assets instead.
        engine::Resources::setRoots({assets.path()});
    }
    // The roots are static and would otherwise still point at this test's temporary folder in the
    // tests that follow.
    void TearDown() override { engine::Resources::setRoots(engine::Resources::defaultRoots()); }

    testing_support::TemporaryDirectory assets;
};

// The play scene asked for opens the menu instead, which tells the player
// which file is wrong and why, as the log does; nothing of the play scene
// is left.
TEST_P(ContentRefusalTest, APlaySceneFromABrokenFileGoesBackToTheMenuAndSaysWhy) {
    scenes::registerScenes(scenes());
    scenes::startGame(scenes(), world(), scenes().buildIndexOf("Game"));
    Step();
    EXPECT_EQ(scenes().activeSceneName(), "Main");
    // Both objects belong to the play scene, so finding neither shows that it was not left half
    // built behind the menu.
    EXPECT_EQ(world().find("Player"), nullptr);
    EXPECT_EQ(world().find("GameCanvas"), nullptr);

    // Worked out once and used for both the toast and the log, so the two must give the same file,
    // line and reason.
    const std::string fault = GetParam().fault(assets.path() / "content");
    ASSERT_TRUE(Shows("ToastCanvas/Content"));
    const auto* message = Object("ToastCanvas/Content/Message")->getComponent<engine::Text>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "内容文件有误，无法开始游戏：\n" + fault);
    EXPECT_TRUE(log.contains(
        "Game: the content files were refused, so the play scene does not open: " + fault));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentRefusalTest,
    testing::Values(Refusal{"SpriteThatIsNotThere",
                            [](const fs::path& content) {
                                const fs::path units = content / "units.toml";
                                std::ifstream in(units, std::ios::binary);
                                std::string text{std::istreambuf_iterator<char>(in), {}};
                                const std::string from = "Sprites/Units/EnemyBrute";
                                // If the sprite's name is no longer in the file, find gives npos
                                // and replace throws, so the case cannot pass without its damage.
                                text.replace(text.find(from), from.size(), "Sprites/Units/Nobody");
                                // The unnamed stream is destroyed at the end of this statement,
                                // which flushes and closes the file before the game reads it.
                                std::ofstream(units, std::ios::binary | std::ios::trunc) << text;
                            },
                            [](const fs::path& content) {
                                return "content/units.toml:" +
                                       std::to_string(
                                           LineOfUnits(content, "Sprites/Units/Nobody")) +
                                       ": the sprite \"Sprites/Units/Nobody\" is not there";
                            }},
                    Refusal{"MissingFile",
                            [](const fs::path& content) { fs::remove(content / "places.toml"); },
                            [](const fs::path&) {
                                // A file that is not there has no line to point at, so this
                                // refusal has no number after the file's name.
                                return std::string(
                                    "content/places.toml: the file is not there or cannot be read");
                            }}),
    [](const testing::TestParamInfo<Refusal>& param) { return param.param.name; });

}  // namespace
