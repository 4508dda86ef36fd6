/*
 * Checks that the health bar's size comes from the content files, by editing a copy of the
 * packaged assets, pointing the shared resource roots at it and only then opening the play scene
 * and placing a unit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/resource/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/sandbox/SandboxMgr.h"
#include "tests/scenes/game/PlaySceneTest.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

// The fight's effects are drawn at the sizes the content files give: a
// designer's change shows in the next play scene without a build.
class EffectSizesTest : public testing_support::PlaySceneTest {
protected:
    // The roots are static state that outlives the fixture, so they go back to the defaults before
    // the next test runs.
    void TearDown() override {
        engine::Resources::setRoots(engine::Resources::defaultRoots());
        PlaySceneTest::TearDown();
    }

    // The packaged assets copied, with `from` in templates.toml made `to`.
    void ChangeTemplates(const std::string& from, const std::string& to) {
        fs::copy(engine::Resources::defaultRoots().front(), assets.path(),
                 fs::copy_options::recursive);
        const fs::path file = assets.path() / "content" / "templates.toml";
        std::string text;
        {
            // The inner scope closes the reader before the same file is opened again for
            // truncation.
            std::ifstream in(file, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        const size_t at = text.find(from);
        // A failed assertion returns from this helper alone, before the file or the roots change.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        engine::Resources::setRoots({assets.path()});
    }

    testing_support::TemporaryDirectory assets;
};

TEST_F(EffectSizesTest, AHealthBarIsAsLongAndAsHighAsTheContentSays) {
    // The text must match the packaged line character for character; lift stays at 0.35.
    ChangeTemplates("health_bar = { length = 1.2, height = 0.16, lift = 0.35 }",
                    "health_bar = { length = 2.5, height = 0.4, lift = 0.35 }");
    OpenPlayScene();
    Pick("Enemies", 0);
    Fire(0.1f);
    Simulate(0.2f);
    ASSERT_EQ(Sandbox().allItems.size(), 1u);
    engine::Transform* fill = Sandbox().allItems.front()->transform().find("HealthBar/Fill");
    ASSERT_NE(fill, nullptr);
    // The fill's local scale holds length in x and height in y, so 2.5 here rather than the
    // packaged 1.2.
    EXPECT_FLOAT_EQ(fill->localScale().x, 2.5f);
    EXPECT_FLOAT_EQ(fill->localScale().y, 0.4f);
}

}  // namespace
