#include <gtest/gtest.h>

#include <filesystem>

#include "engine/runtime/Engine.h"
#include "game/sandbox/SandboxAutosave.h"
#include "game/sandbox/SandboxFile.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/sandbox/SandboxSlots.h"
#include "tests/scenes/game/PlaySceneTest.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

class AutosaveOnQuitTest : public PlaySceneTest {};

// A run that quits (the window closed, Exit) keeps what stands in its last
// frame, and leaving the scene then takes the mark: nothing is offered back.
TEST_F(AutosaveOnQuitTest, TheLastFrameOfAQuittingRunKeepsTheSandboxAndTakesTheMark) {
    OpenPlayScene();
    const fs::path slots = game::SandboxSlots::Of(world().services()).folder();
    Pick("Paper", 0);
    Fire(0.1f);
    ASSERT_EQ(Sandbox().allItems.size(), 1u);

    engine().requestQuit();
    Step();
    RestartEngine();

    EXPECT_FALSE(fs::exists(game::SandboxAutosave::MarkIn(slots)));
    const game::SandboxReading reading =
        game::ReadSandboxFile(game::SandboxAutosave::FileIn(slots));
    ASSERT_TRUE(reading.file) << reading.error;
    EXPECT_EQ(reading.file->sandbox.objects.size(), 1u);
}

}  // namespace
}  // namespace testing_support
