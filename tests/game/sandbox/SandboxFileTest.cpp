/*
 * Checks that a sandbox survives being written and read back, and that a spoiled file is refused
 * with the right reason. Sample() supplies the filled-in SandboxFile that most tests encode and
 * decode. An encoded file is one header line, holding a magic word, the format number, the body's
 * length in bytes and a checksum, and then a body of text lines. Tests of the body's rules edit
 * its text and call SealSandbox again, so that the header fits the edit; tests of the header spoil
 * the finished bytes instead. The last tests go through real files on a small mounted disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/ReplaceFile.h"
#include "game/sandbox/SandboxFile.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using engine::Quat;
using engine::Vec3;
using game::ITEM_TYPE;
using game::SandboxFile;

// A sandbox with something in every field, values that do not round easily.
SandboxFile Sample() {
    SandboxFile file;
    // The two spaces in a row would be lost by a reader that split the name at spaces and joined
    // it again.
    file.name = "我的 base  one";
    file.savedAt = 1798761600;
    file.sandbox.fighting = true;
    file.sandbox.character = {.place = 2,
                              .position = {-598.123f, 357.0001f, 434.5f},
                              .yaw = -163.37f,
                              .pitch = 21.5f,
                              .hand = 2,
                              .mainWeapon = 4,
                              .otherWeapon = 8,
                              .fuel = 3.3333333f};
    // Other tests find and edit this text by its words: the first object must stay the only
    // ENEMIES one, with health 37.25 and burning set, or their searches miss.
    file.sandbox.objects = {
        {.type = ITEM_TYPE::ENEMIES,
         .index = 1,
         .position = {1.0e-7f, 0.1f, -12345.678f},
         .rotation = glm::normalize(Quat(0.3f, 0.1f, 0.9f, -0.2f)),
         .side = ITEM_TYPE::ENEMIES,
         .health = 37.25f,
         .burning = true},
        {.type = ITEM_TYPE::SHIPS,
         .index = 0,
         .position = {5.0f, 0.0f, 9.0f},
         .hullPosition = {0.5f, 40.75f, -3.0f},
         .hullRotation = glm::normalize(Quat(0.9f, 0.0f, 0.43f, 0.0f)),
         .side = ITEM_TYPE::SHIPS,
         .health = 100.0f},
    };
    return file;
}

// Drops the header line, which ends at the first newline. Text without a newline comes back whole,
// because npos + 1 wraps round to 0.
std::string BodyOf(const std::string& file) {
    return file.substr(file.find('\n') + 1);
}

TEST(SandboxFileTest, WhatIsWrittenReadsBackTheSameToTheLastBit) {
    const SandboxFile sample = Sample();
    const game::SandboxReading reading = game::DecodeSandbox(game::EncodeSandbox(sample));
    // An assertion that ends the test, because the lines below dereference the file that a refusal
    // leaves empty.
    ASSERT_TRUE(reading.file) << reading.error;
    EXPECT_EQ(reading.skipped, 0);
    const SandboxFile& got = *reading.file;
    EXPECT_EQ(got.name, sample.name);
    EXPECT_EQ(got.savedAt, sample.savedAt);
    EXPECT_TRUE(got.sandbox.fighting);
    const game::CharacterRecord& c = got.sandbox.character;
    EXPECT_EQ(c.place, 2);
    EXPECT_EQ(c.position, sample.sandbox.character.position);
    EXPECT_EQ(c.yaw, sample.sandbox.character.yaw);
    EXPECT_EQ(c.pitch, sample.sandbox.character.pitch);
    EXPECT_EQ(c.hand, 2);
    EXPECT_EQ(c.mainWeapon, 4);
    EXPECT_EQ(c.otherWeapon, 8);
    EXPECT_EQ(c.fuel, sample.sandbox.character.fuel);
    ASSERT_EQ(got.sandbox.objects.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const game::PlacedObject& want = sample.sandbox.objects[i];
        const game::PlacedObject& o = got.sandbox.objects[i];
        EXPECT_EQ(o.type, want.type);
        EXPECT_EQ(o.index, want.index);
        EXPECT_EQ(o.position, want.position);
        // For two quaternions of length 1 the dot product is 1 only when they are the same; the
        // negated one, though it is the same turn, would give -1 and fail.
        EXPECT_NEAR(glm::dot(o.rotation, want.rotation), 1.0f, 1e-6f);
        EXPECT_EQ(o.hullPosition, want.hullPosition);
        EXPECT_NEAR(glm::dot(o.hullRotation, want.hullRotation), 1.0f, 1e-6f);
        EXPECT_EQ(o.side, want.side);
        EXPECT_EQ(o.health, want.health);
        EXPECT_EQ(o.burning, want.burning);
    }
}

// A rotation a little off length 1 (edited by hand, or a float's rounding)
// is kept as written, so that writing what was read gives the same file.
TEST(SandboxFileTest, AFileReadAndWrittenAgainIsTheSameFile) {
    std::string body = BodyOf(game::EncodeSandbox(Sample()));
    // Points just past the nine characters of the first "rotation ", so that the replacement
    // covers the four numbers up to " hull". The new ones have a length of about 0.995. A reader
    // that normalised them would write 0.7106 in place of 0.7071068, and the comparison at the end
    // would fail.
    const size_t rotation = body.find("rotation ") + 9;
    body.replace(rotation, body.find(" hull", rotation) - rotation, "0.7071068 0 0.7001068 0");
    const std::string file = game::SealSandbox(body);
    const game::SandboxReading reading = game::DecodeSandbox(file);
    ASSERT_TRUE(reading.file) << reading.error;
    EXPECT_EQ(game::EncodeSandbox(*reading.file), file);
}

TEST(SandboxFileTest, TheChecksumIsTheCrc32OfZipAndPng) {
    // cbf43926 is the published CRC-32 check value for these nine digits. The line also fixes the
    // header's layout: format 1, a length of 9 bytes, the checksum in lower-case hex, then a
    // newline.
    EXPECT_EQ(game::SealSandbox("123456789"), "space-sandbox-file 1 9 cbf43926\n123456789");
}

TEST(SandboxFileTest, ObjectsOfKindsTheBuildDoesNotKnowAreSkippedAndCounted) {
    std::string body = BodyOf(game::EncodeSandbox(Sample()));
    // Runs from the ENEMIES object to the end of the body; the two copies below cut it at its
    // first newline, which they keep, since a record has to end with one.
    const std::string line = body.substr(body.find("object ENEMIES"));
    std::string unknown = line.substr(0, line.find('\n') + 1);
    // The first ENEMIES in the line is the object's kind; its side comes later and stays valid, so
    // that only the kind is unknown here.
    unknown.replace(unknown.find("ENEMIES"), 7, "VEHICLES");
    std::string unknownSide = line.substr(0, line.find('\n') + 1);
    unknownSide.replace(unknownSide.find("side ENEMIES"), 12, "side NEUTRAL");
    const game::SandboxReading reading =
        game::DecodeSandbox(game::SealSandbox(body + unknown + unknownSide));
    ASSERT_TRUE(reading.file) << reading.error;
    // An unknown side costs the whole object, just as an unknown kind does, while the two original
    // objects are still read.
    EXPECT_EQ(reading.skipped, 2);
    EXPECT_EQ(reading.file->sandbox.objects.size(), 2u);
}

// One refused input: a label for the failure trace, the bytes of the whole file, and a piece of
// text that the error must contain.
struct Refusal {
    const char* what;
    std::string bytes;
    const char* says;
};

TEST(SandboxFileTest, DamagedCutShortForeignAndNewerFilesAreRefusedSayingWhichAndWhy) {
    const std::string good = game::EncodeSandbox(Sample());
    const std::string body = BodyOf(good);
    std::string flipped = good;
    // Changes one bit inside the body and leaves the length alone, so that only the checksum can
    // tell.
    flipped[flipped.size() - 20] ^= 0x01;
    std::string badNumber = body;
    // This edit and those below are sealed again in the table, so that length and checksum match
    // and the reader gets as far as the bad record.
    badNumber.replace(badNumber.find("health 37.25"), 12, "health nan");
    std::string badRotation = body;
    // Puts a 7 in front of the old numbers, so that the first four read are 7 and three of the old
    // ones, far from length 1.
    badRotation.replace(badRotation.find("rotation "), 9, "rotation 7 ");
    std::string noCharacter = body;
    // The + 1 takes the newline too; without it an empty line would be left in place of the
    // record.
    noCharacter.erase(
        noCharacter.find("character"),
        noCharacter.find('\n', noCharacter.find("character")) - noCharacter.find("character") + 1);
    std::string burningTwo = body;
    burningTwo.replace(burningTwo.find("burning 1"), 9, "burning 2");
    // The magic and format take 21 bytes, so a cut at 24 falls before the header's newline. A
    // header without a newline counts as cut short while it is brief, but as too long at 119
    // bytes. A repeated "fight" gets the same answer as an unknown word, because a record is
    // refused wherever it is not expected.
    const Refusal cases[] = {
        {"empty", "", "it is empty"},
        {"a picture", "\x89PNG\r\n\x1a\n....", "it is no sandbox file"},
        {"a look-alike name", "space-sandbox-files 1 0 00000000\n", "it is no sandbox file"},
        {"cut in the magic", "space-sand", "cut short within its header"},
        {"cut in the header", good.substr(0, 24), "cut short within its header"},
        {"cut in the body", good.substr(0, good.size() - 30), "it is cut short: "},
        {"a byte changed", flipped, "its checksum does not match"},
        {"bytes added", good + "object", "bytes more than its header says"},
        {"a newer version", game::SealSandbox(body, 2),
         "newer version of the game (format 2; this one reads up to 1)"},
        {"version 0", game::SealSandbox(body, 0), "there is no format 0"},
        {"a header of words", "space-sandbox-file one two three\n", "its header is damaged"},
        {"a checksum of words", "space-sandbox-file 1 0 zzzzzzzz\n", "is no checksum"},
        {"a header with no end", "space-sandbox-file " + std::string(100, '1'), "too long"},
        {"a number that is none", game::SealSandbox(badNumber), "\"nan\" is no number"},
        {"a rotation of length 7", game::SealSandbox(badRotation), "not of length 1"},
        {"no character", game::SealSandbox(noCharacter), "no \"character\" line"},
        {"a line with no end", game::SealSandbox(body + "fight 1"), "does not end"},
        {"a second fight", game::SealSandbox(body + "fight 1\n"), "\"fight\" is no record here"},
        {"an unknown record", game::SealSandbox(body + "weather rain\n"),
         "\"weather\" is no record here"},
        {"a burning of 2", game::SealSandbox(burningTwo), "a switch is 0 or 1, not 2"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        const game::SandboxReading reading = game::DecodeSandbox(c.bytes);
        EXPECT_FALSE(reading.file);
        EXPECT_NE(reading.error.find(c.says), std::string::npos) << reading.error;
    }
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A small disk of the test's own; without the rights to mount one the
// tests are skipped.
class SandboxFileDiskTest : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test's body from running, so the bodies can take the disk as
    // mounted.
    void SetUp() override {
        if (!disk_.mounted()) {
            GTEST_SKIP() << "cannot mount a small disk: " << disk_.whyNot();
        }
    }
    void FillUp() const { disk_.fillUp(); }
    fs::path file() const { return disk_.path() / "base.sandbox"; }

private:
    testing_support::SmallDisk disk_{256};
};

TEST_F(SandboxFileDiskTest, ASaveOnAFullDiskSaysSoAndLeavesTheOldFileAsItWas) {
    SandboxFile old = Sample();
    // Saved before the disk is filled, so that there is an old file to lose.
    ASSERT_EQ(game::WriteSandboxFile(file(), old), "");
    FillUp();
    SandboxFile bigger = Sample();
    // Grows the list from 2 objects to 2000, so that the new file needs far more room than the old
    // one.
    bigger.sandbox.objects.resize(2000, bigger.sandbox.objects[0]);
    const std::string failure = game::WriteSandboxFile(file(), bigger);
    EXPECT_NE(failure.find("No space left on device"), std::string::npos) << failure;
    const game::SandboxReading reading = game::ReadSandboxFile(file());
    ASSERT_TRUE(reading.file) << reading.error;
    // Two objects mean the old file is still in place, and that it decodes shows it is whole.
    EXPECT_EQ(reading.file->sandbox.objects.size(), 2u);
    // A failed save must also clear away what it put at the path asideOf gives.
    EXPECT_FALSE(fs::exists(engine::asideOf(file())));
}

TEST_F(SandboxFileDiskTest, AFileThatIsNotThereOrTooLargeIsRefusedUnread) {
    EXPECT_NE(game::ReadSandboxFile(file()).error.find("it cannot be read"), std::string::npos);
    // The temporary stream closes at the end of this statement, so the text is on the disk before
    // the file is resized.
    std::ofstream(file()) << "space-sandbox-file 1 ";
    // One byte over the limit. The content is only the start of a header, so the answer "too
    // large" shows that the size is judged before the text.
    fs::resize_file(file(), game::kSandboxFileMostBytes + 1);
    EXPECT_NE(game::ReadSandboxFile(file()).error.find("too large"), std::string::npos);
}

}  // namespace
