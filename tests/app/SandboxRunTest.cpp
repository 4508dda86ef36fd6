// The game's executable given a sandbox to open and one to save, as a
// player's command line would.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/sandbox/SandboxFile.h"
#include "tests/app/hardstop/GameProcess.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec3;
using game::ITEM_TYPE;
using namespace std::chrono_literals;

// A limit for a game that hangs; a normal run ends by its frame count.
constexpr auto kRunTimeout = 120s;

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so a search in it
// finds nothing.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SandboxRunTest : public ::testing::Test {
protected:
    // Runs the game headless for `frames` with `arguments`; its exit status.
    int Run(std::vector<std::string> arguments, const char* frames = "90") {
        // The data directory lies inside the test's own folder, so a run neither reads nor changes
        // a player's settings and saves.
        arguments.insert(arguments.end(), {"--headless", "--frames", frames, "--data-dir",
                                           (folder_.path() / "data").string()});
        hardstop::GameProcess game(arguments, output());
        const std::optional<int> status = game.waitForExit(kRunTimeout);
        EXPECT_TRUE(status) << "the game did not end";
        // A run that timed out gives -1, which matches neither of the statuses expected below, 0
        // and 1.
        return status.value_or(-1);
    }
    fs::path file(const char* name) const { return folder_.path() / name; }
    fs::path output() const { return folder_.path() / "output.txt"; }

private:
    // The test framework makes a new fixture for each test, so no files are shared between tests.
    testing_support::TemporaryDirectory folder_;
};

// On the plaza ahead of the spawn point: nothing here walks, so a saved
// sandbox is the loaded one, while the fight stays on against the targets.
game::SandboxFile Plaza() {
    game::SandboxFile file;
    file.sandbox.fighting = true;
    file.sandbox.character = {.place = 0,
                              .position = {4.0f, 0.01f, 1.5f},
                              .yaw = 30.0f,
                              .pitch = -10.0f,
                              .hand = 1,
                              .mainWeapon = 4,
                              .otherWeapon = 8,
                              .fuel = 6.5f};
    const auto at = [](float x, float z) { return Vec3(x, 0.0f, z); };
    // The order counts. The first test compares saved objects by their place in this list and
    // picks out 0 as the target whose health must stay and 1 as the burning one.
    file.sandbox.objects = {
        {.type = ITEM_TYPE::PAPER,
         .index = 1,
         .position = at(2.0f, 7.0f),
         .rotation = glm::normalize(engine::Quat(0.9f, 0.0f, 0.4f, 0.0f)),
         .side = ITEM_TYPE::PAPER,
         .health = 123.5f},
        {.type = ITEM_TYPE::PAPER,
         .index = 0,
         .position = at(6.0f, 7.0f),
         .side = ITEM_TYPE::PAPER,
         .health = 80.0f,
         .burning = true},
        {.type = ITEM_TYPE::CONSTRUCTION,
         .index = 1,
         .position = at(9.0f, 4.0f),
         .side = ITEM_TYPE::CONSTRUCTION,
         .health = 600.0f},
        {.type = ITEM_TYPE::SHIPS,
         .index = 0,
         .position = at(-3.0f, 9.0f),
         .hullPosition = {0.0f, 1.1f, 0.0f},
         .side = ITEM_TYPE::SHIPS,
         .health = 100.0f},
    };
    return file;
}

TEST_F(SandboxRunTest, ASandboxOpenedByTheCommandLineIsSavedAtTheEndAsItStands) {
    // With an entry this build lacks, which is left out and counted.
    game::SandboxFile given = Plaza();
    // Added last, so that leaving it out keeps the other four at places 0 to 3.
    given.sandbox.objects.push_back({.type = ITEM_TYPE::ENEMIES, .index = 99});
    ASSERT_EQ(game::WriteSandboxFile(file("in.sandbox"), given), "");
    EXPECT_EQ(Run({"--load-sandbox", file("in.sandbox").string(), "--save-sandbox",
                   file("out.sandbox").string()}),
              0)
        << ReadText(output());
    // Five entries were written: four are loaded and one is counted as left out.
    EXPECT_NE(
        ReadText(output()).find("sandbox loaded from " + file("in.sandbox").string() +
                                ": 4 objects; 1 of kinds this game does not know were left out"),
        std::string::npos);

    const game::SandboxReading saved = game::ReadSandboxFile(file("out.sandbox"));
    ASSERT_TRUE(saved.file) << saved.error;
    // A fresh Plaza, without the unknown entry. Binding the reference to a member of the returned
    // value keeps the whole value alive to the end of the test.
    const game::SandboxSnapshot& want = Plaza().sandbox;
    const game::SandboxSnapshot& got = saved.file->sandbox;
    EXPECT_TRUE(got.fighting);
    // Stops the test on a different count, since the loop below uses one index for both lists.
    ASSERT_EQ(got.objects.size(), want.objects.size());
    for (size_t i = 0; i < got.objects.size(); ++i) {
        SCOPED_TRACE("object " + std::to_string(i));
        EXPECT_EQ(got.objects[i].type, want.objects[i].type);
        EXPECT_EQ(got.objects[i].index, want.objects[i].index);
        // Positions are compared with a small tolerance, because the objects have been through a
        // running scene and not just through the file.
        EXPECT_LT(glm::distance(got.objects[i].position, want.objects[i].position), 0.001f);
        EXPECT_EQ(got.objects[i].side, want.objects[i].side);
        EXPECT_EQ(got.objects[i].burning, want.objects[i].burning);
    }
    // Health as loaded, less what the fire took from the burning target.
    EXPECT_FLOAT_EQ(got.objects[0].health, 123.5f);
    // Strictly less: this shows that the frames were really played and that the file was not just
    // copied from one path to the other.
    EXPECT_LT(got.objects[1].health, 80.0f);
    EXPECT_LT(glm::distance(got.character.position, want.character.position), 0.01f);
    EXPECT_NEAR(got.character.yaw, 30.0f, 0.01f);
    EXPECT_NEAR(got.character.pitch, -10.0f, 0.01f);
    EXPECT_EQ(got.character.hand, 1);
    // The weapons and the hand are whole numbers and must come back exactly, unlike the angles
    // above.
    EXPECT_EQ(got.character.mainWeapon, 4);
    EXPECT_EQ(got.character.otherWeapon, 8);
}

TEST_F(SandboxRunTest, ARefusedSandboxFileIsSaidWithTheReasonAndNothingRuns) {
    std::string damaged = game::EncodeSandbox(Plaza());
    // Flips a single bit ten bytes from the end. The file keeps its length, so only the checksum
    // can tell that it changed.
    damaged[damaged.size() - 10] ^= 0x04;
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before the game starts.
    std::ofstream(file("damaged.sandbox"), std::ios::binary) << damaged;
    // A save is asked for as well, so that the last check can show that a refused load writes
    // nothing either.
    EXPECT_EQ(Run({"--load-sandbox", file("damaged.sandbox").string(), "--save-sandbox",
                   file("out.sandbox").string()}),
              1);
    EXPECT_NE(ReadText(output()).find("the sandbox file " + file("damaged.sandbox").string() +
                                      " is refused: it is damaged: its checksum does not match"),
              std::string::npos)
        << ReadText(output());
    // This text in the output is taken as the sign that a scene has started, so the check is only
    // as good as that log line.
    EXPECT_EQ(ReadText(output()).find("Constant Start"), std::string::npos) << "a scene started";
    EXPECT_FALSE(fs::exists(file("out.sandbox")));
}

TEST_F(SandboxRunTest, ARunThatDoesNotEndInThePlaySceneWritesNoSandboxAndExits1) {
    // The target exists beforehand with known content, so the test can tell a file left alone from
    // one emptied or replaced.
    std::ofstream(file("old.sandbox")) << "kept";
    // The run itself goes well for its 30 frames; the status 1 comes from the save that could not
    // be made in the scene Main.
    EXPECT_EQ(Run({"--scene", "Main", "--save-sandbox", file("old.sandbox").string()}, "30"), 1);
    EXPECT_NE(ReadText(output()).find("the run ended in the scene Main, not in the play scene, so "
                                      "no sandbox is written to " +
                                      file("old.sandbox").string()),
              std::string::npos)
        << ReadText(output());
    // The refusal has to come before the file is opened for writing, or the old content would be
    // lost.
    EXPECT_EQ(ReadText(file("old.sandbox")), "kept");
}

}  // namespace
