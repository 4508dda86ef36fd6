/*
 * Checks how text and sprites are looked up in an ordered pair of asset roots, with real files in
 * temporary directories. The tests write files below one or both roots, ask for them by a path
 * without its extension, and compare the result and the captured log lines. The roots and the
 * sprite library are reached through static calls and outlive a test, so the fixture sets them up
 * before each one and resets them after it.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/image/SpriteLibrary.h"
#include "engine/resource/Resources.h"
#include "tests/support/TemporaryDirectory.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ofstream creates no folders, so "My" has to exist in both roots before `write` is
        // used.
        std::filesystem::create_directories(generated.path() / "My");
        std::filesystem::create_directories(sources.path() / "My");
        // The order counts: a file in `generated` hides the one of the same path in `sources`.
        Resources::setRoots({generated.path(), sources.path()});
        // Two tests ask for "My/none"; a miss remembered from one would swallow the log line the
        // other waits for.
        SpriteLibrary::clear();
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the roots no longer name the temporary
        // directories when those go.
        Resources::setRoots(Resources::defaultRoots());
        SpriteLibrary::clear();
    }

    static void write(const std::filesystem::path& file, const std::string& text) {
        // Binary mode keeps "\r\n" as given on every platform. The temporary stream closes at the
        // end of the statement, so the text is on disk before the test reads it.
        std::ofstream(file, std::ios::binary) << text;
    }

    testing_support::TemporaryDirectory generated;
    testing_support::TemporaryDirectory sources;
    LogCapture log;
};

TEST_F(ResourcesTest, TextIsReadAsStoredFromTheFirstRootThatHasIt) {
    write(sources.path() / "My" / "lang.txt", "a=甲=A\r\nb=乙=B");
    EXPECT_EQ(Resources::loadText("My/lang"), "a=甲=A\r\nb=乙=B");

    // The path now exists in both roots, and the answer has to change although the same path was
    // read a moment ago.
    write(generated.path() / "My" / "lang.txt", "first");
    EXPECT_EQ(Resources::loadText("My/lang"), "first");
}

TEST_F(ResourcesTest, MissingTextIsNoneWithALogLine) {
    EXPECT_EQ(Resources::loadText("My/nothing"), std::nullopt);
    EXPECT_TRUE(log.contains("text resource \"My/nothing\" is missing"));
}

TEST_F(ResourcesTest, PathsThatLeaveTheAssetsAreRefused) {
    write(sources.path() / "secret.txt", "no");
    // "My/../../secret" starts inside the root but goes down one level and up two, so it ends
    // outside.
    for (const std::string path : {"../secret", "/etc/hostname", "My/../../secret", ""}) {
        EXPECT_EQ(Resources::find(path, ".txt"), std::nullopt) << path;
        EXPECT_TRUE(log.contains("resource \"" + path + "\" is not a path inside the assets"));
    }
}

TEST_F(ResourcesTest, SpriteIsDecodedOnceAndSharedByPath) {
    // Two rows of three pixels with four bytes each, 24 bytes in all; a row is 3 * 4 = 12 bytes,
    // the stride handed to the writer below.
    const uint8_t red[2 * 3 * 4] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255,
                                    255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    const auto file = sources.path() / "My" / "8.png";
    ASSERT_TRUE(stbi_write_png(file.c_str(), 3, 2, 4, red, 3 * 4));

    const SpriteRef sprite = SpriteLibrary::load("My/8");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "My/8");
    EXPECT_EQ(sprite->size, Vec2(3.0f, 2.0f));
    EXPECT_EQ(sprite->bitmap->pixels[0], 255);
    EXPECT_EQ(SpriteLibrary::load("My/8"), sprite);
}

TEST_F(ResourcesTest, MissingOrBrokenSpriteIsNoneWithALogLine) {
    write(sources.path() / "My" / "broken.png", "not a png");
    EXPECT_EQ(SpriteLibrary::load("My/none"), nullptr);
    EXPECT_EQ(SpriteLibrary::load("My/broken"), nullptr);
    EXPECT_TRUE(log.contains("sprite \"My/none\" is missing"));
    EXPECT_TRUE(log.contains("sprite \"My/broken\" could not be decoded: unknown image type"));
}

// Every control showing a missing sprite asks for it: it is said once, until
// a scene change lets the library look again.
TEST_F(ResourcesTest, AMissingSpriteIsSaidOnceUntilTheUnusedAreReleased) {
    for (int control = 0; control < 3; ++control) {
        EXPECT_EQ(SpriteLibrary::load("My/none"), nullptr);
    }
    EXPECT_EQ(log.count("sprite \"My/none\" is missing"), 1u);
    // Forgets the remembered miss, so the fourth request looks again and logs the second line.
    SpriteLibrary::releaseUnused();
    EXPECT_EQ(SpriteLibrary::load("My/none"), nullptr);
    EXPECT_EQ(log.count("sprite \"My/none\" is missing"), 2u);
}

// What a scene can load ahead: every PNG below the folder in any root,
// named as load names it, each once.
TEST_F(ResourcesTest, TheSpritesOfAFolderAreNamedAsLoadNamesThem) {
    // "a.png" lies in both roots and may be listed once; "notes.txt" has the wrong extension and
    // "elsewhere.png" lies beside the folder, so neither may appear.
    for (const auto& file :
         {sources.path() / "My" / "Icons" / "a.png",
          sources.path() / "My" / "Icons" / "Deep" / "b.png",
          generated.path() / "My" / "Icons" / "a.png", generated.path() / "My" / "Icons" / "c.png",
          sources.path() / "My" / "Icons" / "notes.txt", sources.path() / "My" / "elsewhere.png"}) {
        std::filesystem::create_directories(file.parent_path());
        // Empty files will do, as listing names needs no decoding.
        write(file, "");
    }
    // The order is that of the bytes: the capital in "Deep" sorts before the small "a".
    EXPECT_EQ(SpriteLibrary::namesIn("My/Icons"),
              (std::vector<std::string>{"My/Icons/Deep/b", "My/Icons/a", "My/Icons/c"}));
    EXPECT_TRUE(SpriteLibrary::namesIn("My/None").empty());
}

}  // namespace
}  // namespace engine
