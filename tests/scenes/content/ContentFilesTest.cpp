/*
 * Feeds the content files to the parser as text, once as shipped and many times with one edit, and
 * checks either the values that come out or the refusal. ShippedTexts reads the files, a test may
 * alter the strings in memory, and Parse turns them into a ContentLoad with either content or a
 * fault. The files on disk are never changed. The texts are found by index, so the order of the
 * content file list matters to every test here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <glm/geometric.hpp>
#include <iterator>
#include <string>

#include "engine/resource/Resources.h"
#include "scenes/content/ContentParser.h"
#include "scenes/content/ContentStore.h"
#include "tests/scenes/content/ContentDump.h"
#include "tests/scenes/content/TodaysContent.h"

namespace {

using engine::Vec3;
using scenes::ContentLoad;
using scenes::ContentTexts;

// The content files as the game ships them.
ContentTexts ShippedTexts() {
    // The roots are set through a static call and outlast a single test, so the default ones are
    // set again before the lookup.
    engine::Resources::setRoots(engine::Resources::defaultRoots());
    ContentTexts texts;
    for (size_t index = 0; index < texts.size(); ++index) {
        const auto path = engine::Resources::find(
            "content/" + std::string(scenes::kContentFiles[index]), ".toml");
        // An ASSERT cannot be used in a function that returns a value. With a file missing, the
        // failure is recorded, the empty path opens nothing and the text stays empty.
        EXPECT_TRUE(path) << scenes::kContentFiles[index];
        // Binary mode keeps the bytes as they are on disk, with no translation of line ends before
        // the parser sees them.
        std::ifstream in(path.value_or(""), std::ios::binary);
        texts[index].assign(std::istreambuf_iterator<char>(in), {});
    }
    return texts;
}

// The parser gets a callback for asking whether an asset exists, answered here from the current
// resource roots. The cases about absent sprites and models depend on it, and so does a clean
// load, so the roots must be set before this runs.
ContentLoad Parse(const ContentTexts& texts) {
    return scenes::parseContent(texts, [](std::string_view name, std::string_view extension) {
        return engine::Resources::find(name, extension).has_value();
    });
}

// A place's light is read from its file, and a place that gives none, or
// only part of one, keeps the default of each field it leaves out.
TEST(ContentFilesTest, APlaceLeftWithoutItsLightKeepsTheDefaults) {
    ContentTexts texts = ShippedTexts();
    const ContentLoad shipped = Parse(texts);
    ASSERT_TRUE(shipped.content);
    const scenes::Place& cave = shipped.content->places[2];
    EXPECT_EQ(cave.groundAmbient, engine::Color(0.5f, 0.18f, 0.06f, 1.0f));
    // The length is compared with a tolerance because a normalised float vector is seldom exactly
    // 1 long.
    EXPECT_NEAR(glm::length(cave.sunDirection), 1.0f, 1e-5f);
    // For two unit vectors the dot product is the cosine of the angle between them, so above
    // 0.9999 means less than about 0.82 degrees apart.
    EXPECT_GT(glm::dot(cave.sunDirection, glm::normalize(Vec3(0.5f, -0.6f, 0.6f))), 0.9999f);

    std::string& places = texts[2];
    for (const char* key : {"sun_direction", "sun_colour", "ground_ambient"}) {
        // find gives the first occurrence, which is why the checks below look at the first place
        // and not at the cave.
        const size_t at = places.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        // The newline goes with the line: with the key at 10 and the newline at 30, 30 + 1 - 10 =
        // 21 characters are erased, 10 to 30. This needs each value to stay on a single line.
        places.erase(at, places.find('\n', at) + 1 - at);
    }
    const ContentLoad load = Parse(texts);
    ASSERT_TRUE(load.content) << (load.fault ? load.fault->text() : "");
    const scenes::Place defaults;
    const scenes::Place& plaza = load.content->places[0];
    // The parsed direction has been normalised, so the default has to be normalised before the two
    // can be equal.
    EXPECT_EQ(plaza.sunDirection, glm::normalize(defaults.sunDirection));
    EXPECT_EQ(plaza.sunColor, defaults.sunColor);
    EXPECT_EQ(plaza.groundAmbient, defaults.groundAmbient);
    // This key was not erased, so its value from the file must survive next to the three defaults.
    EXPECT_EQ(plaza.skyAmbient, engine::Color(0.22f, 0.23f, 0.3f, 1.0f));
}

// The shipped files give the game as it was when it was written in code:
// every weapon, unit, place, piece and pickup spot, the ships' flight and
// the templates' numbers.
TEST(ContentFilesTest, TheShippedFilesGiveTheGameAsItWasInCode) {
    const ContentLoad load = Parse(ShippedTexts());
    // The streamed text is evaluated only when the assertion fails, so the fault is not read when
    // there is none.
    ASSERT_FALSE(load.fault) << load.fault->text();
    // dumpContent takes no argument and reads through the scenes' own accessors, not from the load
    // above, so the content is loaded there first.
    ASSERT_EQ(scenes::reloadContent(), std::nullopt);
    // substr(1) drops the first character of the expected text, which is not part of the dump.
    EXPECT_EQ(testing_support::dumpContent(), kTodaysContent.substr(1));

    // The dump holds none of the values from here on, so they are compared field by field on the
    // parsed content.
    const scenes::Content& content = *load.content;
    const auto& ships = content.pages[static_cast<size_t>(game::ITEM_TYPE::SHIPS)];
    // A fatal check, because the lines below index the list and would read past its end if it were
    // shorter.
    ASSERT_EQ(ships.size(), 2u);
    const scenes::ShipFlight& fighter = ships[0].flight;
    EXPECT_TRUE(fighter.boost);
    EXPECT_EQ(fighter.speed, 14.0f);
    EXPECT_EQ(fighter.turning, 90.0f);
    EXPECT_EQ(fighter.interval, 0.25f);
    EXPECT_EQ(fighter.bulletSpeed, 120.0f);
    EXPECT_EQ(fighter.bulletDamage, 30.0f);
    EXPECT_EQ(fighter.bulletRange, 400.0f);
    EXPECT_EQ(fighter.guns, (std::vector<Vec3>{{-0.3f, -0.1f, 0.5f}, {0.3f, -0.1f, 0.5f}}));
    const scenes::ShipFlight& carrier = ships[1].flight;
    EXPECT_FALSE(carrier.boost);
    EXPECT_EQ(carrier.speed, 8.0f);
    EXPECT_EQ(carrier.turning, 45.0f);
    EXPECT_EQ(carrier.interval, 0.6f);
    EXPECT_EQ(carrier.bulletSpeed, 90.0f);
    EXPECT_EQ(carrier.bulletDamage, 45.0f);
    EXPECT_EQ(carrier.bulletRange, 500.0f);
    EXPECT_EQ(
        carrier.guns,
        (std::vector<Vec3>{
            {-2.2f, -0.4f, 0.5f}, {2.2f, -0.4f, 0.5f}, {-1.2f, 0.6f, 0.5f}, {1.2f, 0.6f, 0.5f}}));

    EXPECT_EQ(content.reach.standOff, 0.25f);
    EXPECT_EQ(content.reach.reachPastStop, 0.3f);
    EXPECT_EQ(content.reach.footGap, 0.15f);
    EXPECT_EQ(content.reach.bodyRadius, 0.45f);
    EXPECT_EQ(content.ships.clearance, 0.3f);
    EXPECT_EQ(content.ships.boardingReach, 2.5f);
    EXPECT_EQ(content.ships.exitOffset, 1.5f);
    EXPECT_EQ(content.turrets.size, Vec3(1.6f, 2.0f, 2.35f));
    EXPECT_EQ(content.turrets.baseSize, Vec3(1.6f, 0.9f, 1.6f));
    EXPECT_EQ(content.turrets.muzzleAhead, 1.1f);
    EXPECT_EQ(content.turrets.beamDamage, 90.0f);
    EXPECT_EQ(content.turrets.damageInterval, 0.5f);
    ASSERT_EQ(content.turrets.spots.size(), 2u);
    // The place is a zero-based index into the places, so with four of them 3 is the highest that
    // can be used; one of the cases below has 4 refused.
    EXPECT_EQ(content.turrets.spots[0].place, 0u);
    EXPECT_EQ(content.turrets.spots[0].offset, Vec3(-8.0f, 0.0f, 8.0f));
    EXPECT_EQ(content.turrets.spots[1].place, 1u);
    EXPECT_EQ(content.turrets.spots[1].offset, Vec3(-15.0f, 0.0f, -15.0f));
    EXPECT_EQ(content.pickups.fuel, engine::Color(0.3f, 0.9f, 1.0f, 1.0f));
    EXPECT_EQ(content.pickups.rewardGlow, engine::Color(1.0f, 0.8f, 0.2f, 1.0f));
    EXPECT_EQ(content.pickups.rewardFrom, 5);
    EXPECT_EQ(content.pickups.rowGap, 2.5f);
}

// One fault put into a shipped file: `from` (its first occurrence) becomes
// `to`, and the refusal names the file, the line that holds `at` and a
// reason that holds `reason`.
struct BrokenFile {
    // Becomes part of the test's name, so it must be unique in the list and hold only characters
    // that GoogleTest allows there.
    const char* name;
    // Index into both the texts and the list of content files, given by the constants below.
    size_t file;
    std::string from;
    std::string to;
    // Looked up in the text after the edit, and the first occurrence counts, so it must not also
    // appear on an earlier line.
    std::string at;
    // Only a part of the reason is needed, so a case can leave out wording it does not depend on.
    std::string reason;
};

// Carries no state of its own: each case starts again from freshly read texts, so one edit cannot
// reach the next case.
class BrokenFileTest : public testing::TestWithParam<BrokenFile> {};

// Counts the newlines before the part and adds one, as lines are numbered from 1. In "a\nb\nc" the
// part "c" is at 4 with two newlines before it, which gives 3. A part that spans several lines
// gives the line it starts on, and an absent one gives -1, which no real line number matches.
int64_t LineOf(const std::string& text, const std::string& part) {
    const size_t at = text.find(part);
    return at == std::string::npos
               ? -1
               : 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
}

// Makes the edit, parses all the texts together and compares the file, line and reason of the
// fault. The other texts stay as shipped, so the fault can only come from the edit.
TEST_P(BrokenFileTest, IsRefusedWithItsFileLineAndReason) {
    const BrokenFile& broken = GetParam();
    ContentTexts texts = ShippedTexts();
    // A reference, so the edit below changes the very text that is parsed and that LineOf later
    // searches.
    std::string& text = texts[broken.file];
    const size_t at = text.find(broken.from);
    // Stops a case whose original wording is no longer in the shipped file; otherwise replace
    // would throw on the missing position.
    ASSERT_NE(at, std::string::npos) << broken.from;
    text.replace(at, broken.from.size(), broken.to);

    const ContentLoad load = Parse(texts);
    ASSERT_TRUE(load.fault);
    // A refusal gives no content at all, not the part that was read before the fault.
    EXPECT_EQ(load.content, nullptr);
    EXPECT_EQ(load.fault->file, scenes::contentFileName(scenes::kContentFiles[broken.file]));
    // The line is counted in the edited text, because an edit that adds or removes lines moves
    // everything after it.
    EXPECT_EQ(load.fault->line, LineOf(text, broken.at)) << load.fault->text();
    EXPECT_NE(load.fault->reason.find(broken.reason), std::string::npos) << load.fault->text();
}

// These follow the order of the content file list. If that order changes, they must change with
// it, as must the plain index 2 used for the places above.
constexpr size_t kWeapons = 0;
constexpr size_t kUnits = 1;
constexpr size_t kPlaces = 2;
constexpr size_t kPickups = 3;
constexpr size_t kTemplates = 4;

// A missing field is expected at the start of the table that lacks it, since it has no line of its
// own; a missing top-level table is expected at the file's comment line. TooManyGuns puts three
// muzzles before the fighter's two, giving five where four is the most. CrateModelThatIsNotThere
// ends its replacement with a hash, which turns the shipped value after it into a TOML comment.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFileTest,
    testing::Values(
        BrokenFile{"UnknownKey", kUnits, "name = \"重装兵\"\n", "name = \"重装兵\"\nhue = 0.5\n",
                   "hue = 0.5", "unknown key \"hue\""},
        BrokenFile{"UnknownKeyInAPiece", kPlaces, "size = [14.0, 0.1, 14.0],",
                   "size = [14.0, 0.1, 14.0], colur = \"x\",", "colur", "unknown key \"colur\""},
        BrokenFile{"MissingField", kWeapons, "name_key = \"weapon_rifle\"\n", "",
                   "[[weapon]]\nslot = 2", "missing field \"name_key\""},
        BrokenFile{"MissingFieldOfAPiece", kPlaces, ", colour = \"grating\"", "",
                   "position = [50.0, -0.05, 50.0]", "missing field \"colour\""},
        BrokenFile{"MissingTable", kTemplates, "[ships]\n", "[shipz]\n",
                   "# Numbers of the templates", "missing field \"ships\""},
        BrokenFile{"NumberOutOfRange", kWeapons, "shoot_interval = 0.1\n",
                   "shoot_interval = -0.1\n", "shoot_interval = -0.1", "out of range"},
        BrokenFile{"ColourOutOfRange", kPickups, "fuel_colour = [0.3, 0.9, 1.0, 1.0]",
                   "fuel_colour = [0.3, 0.9, 1.5, 1.0]", "fuel_colour", "out of range"},
        BrokenFile{"NotANumber", kUnits, "health = 300.0", "health = nan", "health = nan",
                   "out of range"},
        BrokenFile{"WholeNumberOutOfRange", kPickups, "reward_from = 5", "reward_from = -1",
                   "reward_from", "out of range"},
        BrokenFile{"ChoiceOutOfRange", kUnits, "shape = \"Figure\"", "shape = \"Blob\"",
                   "shape = \"Blob\"", "\"Blob\" is none of Target, Figure"},
        BrokenFile{"TurretAtAPlaceThereIsNot", kTemplates, "place = 1,", "place = 4,", "place = 4,",
                   "out of range"},
        BrokenFile{"FivePlaces", kPlaces, "[[place]]\nname = \"当前位置：太空星舰\"",
                   "[[place]]\nname = \"x\"\nobject_name = \"x\"\n[[place]]\nname = "
                   "\"当前位置：太空星舰\"",
                   "[[place]]", "there must be four places"},
        BrokenFile{"NoPlacementGun", kWeapons, "type = \"GRAVY\"", "type = \"MAIN\"",
                   "# The hand weapons", "there must be one placement gun"},
        BrokenFile{"WrongType", kWeapons, "bullet_speed = 120.0", "bullet_speed = \"fast\"",
                   "bullet_speed = \"fast\"", "must be a number"},
        BrokenFile{"UnknownColourName", kPlaces, "colour = \"grating\"", "colour = \"gratin\"",
                   "colour = \"gratin\"", "the colour \"gratin\" is not one of the place's"},
        BrokenFile{"TooManyGuns", kUnits, "guns = [[-0.3, -0.1, 0.5],",
                   "guns = [[0, 0, 0], [0, 0, 0], [0, 0, 0], [-0.3, -0.1, 0.5],",
                   "guns =", "one to four muzzles"},
        BrokenFile{"SpriteThatIsNotThere", kUnits, "icon = \"Sprites/Units/EnemyBrute\"",
                   "icon = \"Sprites/Units/EnemyBrut\"", "Sprites/Units/EnemyBrut",
                   "the sprite \"Sprites/Units/EnemyBrut\" is not there"},
        BrokenFile{"ModelThatIsNotThere", kUnits, "model = \"Models/Ships/Carrier\"",
                   "model = \"Models/Ships/Barge\"", "Models/Ships/Barge",
                   "the model \"Models/Ships/Barge\" is not there"},
        BrokenFile{"WeaponModelThatIsNotThere", kWeapons, "model = \"Models/Weapons/Rifle\"",
                   "model = \"Models/Weapons/Nothing\"", "Models/Weapons/Nothing",
                   "the model \"Models/Weapons/Nothing\" is not there"},
        BrokenFile{"WeaponWithoutAHeight", kWeapons, "height = 0.31\n", "", "[[weapon]]\nslot = 2",
                   "missing field \"height\""},
        BrokenFile{"CrateModelThatIsNotThere", kPickups, "crate_model = ", "crate_model = \"x\" #",
                   "crate_model", "the model \"x\" is not there"},
        BrokenFile{"TurretModelThatIsNotThere", kTemplates, "model = \"Models/Turrets/Beam\"",
                   "model = \"Models/Ships/Fighter.glb\"", "Models/Ships/Fighter.glb",
                   "the model \"Models/Ships/Fighter.glb\" is not there"},
        BrokenFile{"TurretOfNoSize", kTemplates, "size = [1.6, 2.0, 2.35]",
                   "size = [1.6, 0.0, 2.35]", "size = [1.6, 0.0, 2.35]", "out of range"},
        BrokenFile{"TurretWithoutItsMuzzle", kTemplates, "muzzle_ahead = 1.1\n", "", "[turrets]",
                   "missing field \"muzzle_ahead\""},
        BrokenFile{"EffectTooSmall", kTemplates, "muzzle_flash = { length = 0.55",
                   "muzzle_flash = { length = 0.0", "muzzle_flash", "out of range"},
        BrokenFile{"TracerWithoutAWidth", kTemplates,
                   "ship_tracer = { length = 2.4, width = 0.16 }", "ship_tracer = { length = 2.4 }",
                   "ship_tracer", "missing field \"width\""},
        BrokenFile{"ParticlesAsANumber", kTemplates, "hit_flash = { start = 1.0, end = 0.4 }",
                   "hit_flash = 1.0", "hit_flash", "\"hit_flash\" must be a table"},
        BrokenFile{"UnknownEffect", kTemplates, "unit_flash_seconds = 0.12",
                   "unit_flash_seconds = 0.12\nsmoke = 2.0", "smoke = 2.0",
                   "unknown key \"smoke\""},
        BrokenFile{"HealthBarUnderTheHead", kTemplates, "lift = 0.35", "lift = -1.0", "lift = -1.0",
                   "out of range"},
        BrokenFile{"AimRingNarrowerThanItsUnit", kTemplates, "aim_ring_widening = 1.3",
                   "aim_ring_widening = 0.5", "aim_ring_widening", "out of range"},
        BrokenFile{"NoEffects", kTemplates, "[effects]\n", "[effectz]\n",
                   "# Numbers of the templates", "missing field \"effects\""},
        BrokenFile{"WeaponSpriteThatIsNotThere", kWeapons, "icon = \"Sprites/Weapons/Sniper\"",
                   "icon = \"Sprites/Weapons/Nothing\"", "Sprites/Weapons/Nothing",
                   "the sprite \"Sprites/Weapons/Nothing\" is not there"},
        BrokenFile{"TableNameThatCannotStartAKey", kPickups, "row_gap = 2.5", "[/y", "[/y",
                   "not TOML"},
        BrokenFile{"NotAsciiOutsideQuotes", kUnits, "name = \"重装兵\"", "name = 重装兵",
                   "name = 重装兵", "a character that is not ASCII outside quotes"},
        BrokenFile{"LatinLetterOutsideQuotes", kPickups, "row_gap = 2.5", "row_gap = 2.5 é",
                   "row_gap", "a character that is not ASCII outside quotes"},
        BrokenFile{"SunWithoutADirection", kPlaces, "sun_direction = [0.35, -0.8, 0.45]",
                   "sun_direction = [0.0, 0.0, 0.0]", "sun_direction = [0.0",
                   "the sun_direction has no length"},
        BrokenFile{"AmbientOutOfRange", kPlaces, "sky_ambient = [0.22, 0.23, 0.3, 1.0]",
                   "sky_ambient = [0.22, 0.23, 3.0, 1.0]", "sky_ambient", "out of range"},
        BrokenFile{"NotToml", kPlaces, "name = \"当前位置：太空航母\"",
                   "name = \"当前位置：太空航母", "当前位置：太空航母", "not TOML"}),
    [](const testing::TestParamInfo<BrokenFile>& param) { return param.param.name; });

}  // namespace
