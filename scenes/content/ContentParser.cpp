/*
 * Turns the texts of the content files into one Content, or into a fault that names the file, the
 * line and the reason. parseContent takes the files in the order of kContentFiles, parses each as
 * TOML and passes its root table to the matching reader in kReaders. The readers share the one
 * Content: they check each value against its limits and put the texts and lists that entries point
 * to in its keep(). The order matters, since turret spots are checked against places read earlier.
 * The first fault ends the load, and nothing half read is returned.
 */
#include "scenes/content/ContentParser.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <map>
#include <tuple>
#include <utility>

#include "looks/FigureLooks.h"
#include "scenes/content/OutsideQuotes.h"
#include "scenes/content/TableReader.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec3;

// Limits that keep a value within what the game can show and simulate.
constexpr float kFar = 100000.0f;
constexpr float kLargeDamage = 1000000.0f;
constexpr float kLongestPause = 60.0f;
constexpr float kFastest = 10000.0f;
constexpr float kPlaceReach = 10000.0f;
constexpr float kLargestPiece = 1000.0f;
// A turret a player can walk up to and board.
constexpr float kSmallestTurret = 0.1f;
constexpr float kLargestTurret = 20.0f;
constexpr size_t kPlaceCount = 4;
constexpr size_t kMostGuns = 4;

// The tables of a list (`[[name]]` or `[{ ... }, ...]`), each read by `read`.
template <class Read>
void eachTable(const TableReader& owner, const toml::array& list, std::string_view what,
               Read read) {
    for (const toml::node& item : list) {
        // TOML lets a list hold plain values too, so `weapon = [1]` gets this far and is refused
        // here.
        if (!item.is_table()) {
            owner.fail(item, std::string(what) + " must be a table");
        }
        TableReader reader(*item.as_table(), owner.file());
        read(reader);
        // Finishing comes after `read`, once the fields have been asked for.
        reader.finish();
    }
}

// A packaged model named by the field `key`, refused when it is not there.
std::string_view model(TableReader& reader, std::string_view key, Content& content,
                       const AssetCheck& exists) {
    // The name stays a local string until the check passes, so a refused name is never kept.
    std::string name = reader.text(key);
    if (!exists(name, ".glb")) {
        reader.fail(*reader.optional(key), "the model \"" + name + "\" is not there");
    }
    // Entries hold only a view of the name, so the string has to move into the content; a view of
    // the local one would dangle on return.
    return content.keep(std::move(name));
}

std::string_view sprite(TableReader& reader, Content& content, const AssetCheck& exists) {
    std::string name = reader.text("icon");
    if (!exists(name, ".png")) {
        reader.fail(*reader.optional("icon"), "the sprite \"" + name + "\" is not there");
    }
    return content.keep(std::move(name));
}

void readWeapons(TableReader& root, Content& content, const AssetCheck& exists) {
    // Reads the list first and judges it as a whole afterwards, because the rule on placement guns
    // concerns all the weapons together.
    eachTable(root, root.array("weapon"), "a weapon", [&](TableReader& w) {
        WeaponEntry entry{};
        entry.slot = w.integer("slot", 0, 9);
        entry.id = w.integer("id", 0, 99);
        // choice() gives the position of the word in this list, and the cast makes it the enum's
        // value. The order here must therefore match WEAPON_TYPE: moving a word would change the
        // type without any error. The spellings are the ones the files must use.
        entry.type = static_cast<game::WEAPON_TYPE>(
            w.choice("type", {"GRAVY", "MAIN", "SERINGE", "WATER", "FIRE", "OTHER"}));
        entry.nameKey = content.keep(w.text("name_key"));
        entry.icon = sprite(w, content, exists);
        entry.shootInterval = w.number("shoot_interval", 0.01f, kLongestPause);
        entry.bulletSpeed = w.number("bullet_speed", 0.0f, kFastest);
        entry.maxDistance = w.number("max_distance", 0.0f, kFar);
        entry.defaultDamage = w.integer("default_damage", 0, 1000000);
        entry.rewardDamage = w.integer("reward_damage", 0, 1000000);
        entry.rocket = w.flag("rocket");
        entry.colour = w.colour("colour");
        using looks::kGrips;
        // The chosen position leads back into kGrips, so "grip" may be any of its first four
        // names. The entry takes the table's own name and not the text from the file, so it needs
        // no keep(). A fifth grip would have to be added to this list as well.
        entry.grip = kGrips[static_cast<size_t>(w.choice("grip", {kGrips[0].name, kGrips[1].name,
                                                                  kGrips[2].name, kGrips[3].name}))]
                         .name;
        entry.model = model(w, "model", content, exists);
        entry.length = w.number("length", 0.05f, 5.0f);
        entry.height = w.number("height", 0.01f, 2.0f);
        entry.thickness = w.number("thickness", 0.01f, 1.0f);
        content.weapons.push_back(entry);
    });
    // The character cannot place anything without the placement gun.
    const auto placementGuns = std::count_if(
        content.weapons.begin(), content.weapons.end(),
        [](const WeaponEntry& entry) { return entry.type == game::WEAPON_TYPE::GRAVY; });
    // Refuses none as well as two or more. The fault belongs to no single entry, so it is raised
    // on the root and gives the count found.
    if (placementGuns != 1) {
        root.failHere("there must be one placement gun (type \"GRAVY\"), not " +
                      std::to_string(placementGuns));
    }
}

// Reads the nested table "flight", which readUnits asks for only when the shape is a ship.
ShipFlight readFlight(TableReader& root, Content& content, const AssetCheck& exists) {
    TableReader f(root.table("flight"), root.file());
    ShipFlight flight;
    flight.model = model(f, "model", content, exists);
    flight.boost = f.flag("boost");
    flight.speed = f.number("speed", 0.0f, 1000.0f);
    flight.turning = f.number("turning", 0.0f, 1000.0f);
    flight.interval = f.number("interval", 0.01f, kLongestPause);
    flight.bulletSpeed = f.number("bullet_speed", 0.0f, kFastest);
    flight.bulletDamage = f.number("bullet_damage", 0.0f, kLargeDamage);
    flight.bulletRange = f.number("bullet_range", 0.0f, kFar);
    const toml::array& guns = f.array("guns");
    // Checked before any muzzle is read, so a wrong count is reported against the list itself.
    if (guns.empty() || guns.size() > kMostGuns) {
        f.fail(guns, "\"guns\" must list one to four muzzles");
    }
    for (const toml::node& gun : guns) {
        flight.guns.push_back(f.vec3(gun, "a muzzle", -10.0f, 10.0f));
    }
    f.finish();
    return flight;
}

void readUnits(TableReader& root, Content& content, const AssetCheck& exists) {
    // Pairs each page with its key in the file. The page is stored by the enum's value, so the
    // order of these lines decides only which page is read, and so reported, first.
    static constexpr std::array<std::pair<game::ITEM_TYPE, std::string_view>, 7> kPages{{
        {game::ITEM_TYPE::PAPER, "papers"},
        {game::ITEM_TYPE::ENEMIES, "enemies"},
        {game::ITEM_TYPE::ALLIES, "allies"},
        {game::ITEM_TYPE::SHIPS, "ships"},
        {game::ITEM_TYPE::CONSTRUCTION, "construction"},
        {game::ITEM_TYPE::SYRINGES, "syringes"},
        {game::ITEM_TYPE::OTHERS, "others"},
    }};
    for (const auto& [pageKind, page] : kPages) {
        // A copy the lambda below can take (clang's lambdas take no structured bindings).
        const game::ITEM_TYPE kind = pageKind;
        const toml::array& list = root.array(page);
        if (list.empty()) {
            root.fail(list, "the page \"" + std::string(page) + "\" needs at least one entry");
        }
        std::vector<UnitEntry>& entries = content.pages[static_cast<size_t>(kind)];
        eachTable(root, list, "a unit", [&](TableReader& u) {
            // Starts from empty values, because `flight` is filled in for ships alone.
            UnitEntry entry{};
            entry.kind = kind;
            entry.name = content.keep(u.text("name"));
            entry.nameKey = content.keep(u.text("name_key"));
            entry.icon = sprite(u, content, exists);
            entry.reward = u.flag("reward");
            // As with the weapon's type, the order of the words must match the order of UnitShape,
            // and that of ATTACK_TYPE below.
            entry.shape = static_cast<UnitShape>(
                u.choice("shape", {"Target", "Figure", "Crate", "Wall", "Ramp", "Ship"}));
            // Compares two yes-or-no answers, so it catches both mistakes: a "Crate" on the ships'
            // page gives false against true, and a "Ship" among the allies gives true against
            // false.
            if ((entry.shape == UnitShape::Ship) != (kind == game::ITEM_TYPE::SHIPS)) {
                u.fail(*u.optional("shape"), "the shape \"Ship\" is for the ships' page alone");
            }
            entry.sandboxItem = u.flag("sandbox_item");
            entry.health = u.number("health", 0.0f, kLargeDamage);
            entry.damage = u.number("damage", 0.0f, kLargeDamage);
            entry.interval = u.number("interval", 0.0f, kLongestPause);
            entry.speed = u.number("speed", 0.0f, 100.0f);
            entry.attack =
                static_cast<game::ATTACK_TYPE>(u.choice("attack", {"NONE", "MELEE", "RANGE"}));
            entry.movable = u.flag("movable");
            entry.flammable = u.flag("flammable");
            entry.colour = u.colour("colour");
            entry.size = u.vec3("size", 0.01f, 100.0f);
            if (entry.shape == UnitShape::Ship) {
                entry.flight = readFlight(u, content, exists);
            }
            entries.push_back(entry);
        });
    }
}

// `colours` is the palette of the piece's own place, so the same colour name may mean different
// things in two places. The yaw, tag, layer and scenery flag have defaults and may be left out;
// the other fields have none.
Piece readPiece(TableReader& p, const std::map<std::string, Color, std::less<>>& colours,
                Content& content) {
    Piece piece;
    piece.kind = static_cast<PieceKind>(
        p.choice("kind", {"Floor", "Wall", "Crate", "Pillar", "Ramp", "Steps", "Lamp"}));
    piece.position = p.vec3("position", -kPlaceReach, kPlaceReach);
    piece.size = p.vec3("size", 0.0f, kLargestPiece);
    piece.yaw = p.number("yaw", -360.0f, 360.0f, 0.0f);
    const std::string colour = p.text("colour");
    const auto found = colours.find(colour);
    // The lookup has to succeed before `found` is used: the line that reads found->second relies
    // on fail() not returning.
    if (found == colours.end()) {
        p.fail(*p.optional("colour"),
               "the colour \"" + colour + "\" is not one of the place's colours");
    }
    piece.color = found->second;
    piece.tag = content.keep(p.text("tag", "Untagged"));
    piece.layer = p.integer("layer", 0, 31, 0);
    piece.scenery = p.flag("scenery", false);
    return piece;
}

// The place's sun and ambient light, each left at its default when absent.
void readPlaceLight(TableReader& r, Place& place) {
    if (r.optional("sun_direction")) {
        const Vec3 direction = r.vec3("sun_direction", -1.0f, 1.0f);
        // Components from -1 to 1 allow a vector of zeros, which has no direction and cannot be
        // normalised. {0, 0.005, 0} is refused too, as its length is under 0.01.
        if (glm::length(direction) < 0.01f) {
            r.fail(*r.optional("sun_direction"), "the sun_direction has no length");
        }
        place.sunDirection = direction;
    }
    // Runs for the default as well, so the stored direction has length 1 either way: {0, -0.5, 0}
    // becomes {0, -1, 0}.
    place.sunDirection = glm::normalize(place.sunDirection);
    const auto colourOr = [&r](std::string_view key, Color& colour) {
        if (r.optional(key)) {
            colour = r.colour(key);
        }
    };
    colourOr("sun_colour", place.sunColor);
    colourOr("sky_ambient", place.skyAmbient);
    colourOr("ground_ambient", place.groundAmbient);
}

// Needs no asset check, but takes the parameter so that its signature fits FileReader.
void readPlaces(TableReader& root, Content& content, const AssetCheck&) {
    const toml::array& list = root.array("place");
    if (list.size() != kPlaceCount) {
        root.fail(list, "there must be four places, one for each teleport, not " +
                            std::to_string(list.size()));
    }
    eachTable(root, list, "a place", [&](TableReader& r) {
        Place place;
        place.name = content.keep(r.text("name"));
        place.objectName = content.keep(r.text("object_name"));
        place.spawn = r.vec3("spawn", -kFar, kFar);
        place.lightColor = r.colour("light_color");
        readPlaceLight(r, place);

        // Seeded with the place's light, so pieces can ask for "light" without the palette listing
        // it. The light_color must be read before this.
        std::map<std::string, Color, std::less<>> colours{{"light", place.lightColor}};
        TableReader palette(r.table("colours"), r.file());
        // The keys are names chosen in the file, so the table is walked whole instead of being
        // asked for known fields.
        for (const auto& [key, node] : palette.source()) {
            // Without this check emplace would keep the seeded colour and drop the file's one in
            // silence.
            if (key.str() == "light") {
                palette.fail(node, "\"light\" is the place's light_color, not a colour of its own");
            }
            colours.emplace(std::string(key.str()),
                            palette.colour(node, "the colour \"" + std::string(key.str()) + "\""));
        }

        std::vector<Vec3> spots;
        for (const toml::node& spot : r.array("pickup_spots")) {
            // The file gives spots relative to the place; they are stored with the origin already
            // added.
            spots.push_back(place.origin() +
                            r.vec3(spot, "a pickup spot", -kPlaceReach, kPlaceReach));
        }
        // The place holds only a span. The list itself lives in the content's deque, so the span
        // stays good when the place is copied into `places` and the local vector goes.
        place.pickupSpots = content.keep(std::move(spots));

        std::vector<Piece> pieces;
        // The pieces are read after the palette, because each looks its colour up there.
        eachTable(r, r.array("pieces"), "a piece",
                  [&](TableReader& p) { pieces.push_back(readPiece(p, colours, content)); });
        place.pieces = content.keep(std::move(pieces));
        content.places.push_back(place);
    });
}

void readPickups(TableReader& root, Content& content, const AssetCheck& exists) {
    PickupRules& rules = content.pickups;
    rules.crateModel = model(root, "crate_model", content, exists);
    rules.fuelModel = model(root, "fuel_model", content, exists);
    rules.fuel = root.colour("fuel_colour");
    rules.rewardGlow = root.colour("reward_glow");
    // Weapon ids stop at 99, so 100 is a usable value that makes no gun a reward.
    rules.rewardFrom = root.integer("reward_from", 0, 100);
    rules.rowGap = root.number("row_gap", 0.0f, 100.0f);
}

// The sizes of the fight's effects, from the table "effects".
void readEffects(TableReader& root, EffectSizes& sizes) {
    TableReader effects(root.table("effects"), root.file());
    // Reads a small table of two sizes, such as a length and a width, both from 0.01 up to `most`.
    // The pair comes back in the order the keys were given, which is the order std::tie assigns
    // them in.
    const auto pair = [&effects](std::string_view key, std::string_view first,
                                 std::string_view second, float most) {
        TableReader both(effects.table(key), effects.file());
        const std::pair<float, float> read{both.number(first, 0.01f, most),
                                           both.number(second, 0.01f, most)};
        both.finish();
        return read;
    };
    std::tie(sizes.muzzleFlashLength, sizes.muzzleFlashWidth) =
        pair("muzzle_flash", "length", "width", 10.0f);
    // Each key travels with a pointer to its field, so the loop writes straight into `sizes`
    // although the pairs themselves are temporary.
    for (const auto& [key, tracer] : {std::pair{"bullet_tracer", &sizes.bulletTracer},
                                      std::pair{"rocket_tracer", &sizes.rocketTracer},
                                      std::pair{"ship_tracer", &sizes.shipTracer},
                                      std::pair{"enemy_tracer", &sizes.enemyTracer}}) {
        std::tie(tracer->length, tracer->width) = pair(key, "length", "width", 20.0f);
    }
    for (const auto& [key, particles] :
         {std::pair{"hit_sparks", &sizes.hitSparks}, std::pair{"hit_blood", &sizes.hitBlood},
          std::pair{"hit_flash", &sizes.hitFlash}, std::pair{"ground_fire", &sizes.groundFire},
          std::pair{"body_fire", &sizes.bodyFire}}) {
        std::tie(particles->start, particles->end) = pair(key, "start", "end", 10.0f);
    }
    sizes.unitFlashSeconds = effects.number("unit_flash_seconds", 0.0f, 5.0f);
    TableReader bar(effects.table("health_bar"), effects.file());
    sizes.healthBarLength = bar.number("length", 0.05f, 10.0f);
    sizes.healthBarHeight = bar.number("height", 0.01f, 2.0f);
    sizes.healthBarLift = bar.number("lift", 0.0f, 5.0f);
    bar.finish();
    // From 1 up, so the ring is never narrower than the unit.
    sizes.aimRingWidening = effects.number("aim_ring_widening", 1.0f, 5.0f);
    effects.finish();
}

// Reads the shared measures of units, ships and turrets, then the effects, which sit in the same
// file.
void readTemplates(TableReader& root, Content& content, const AssetCheck& exists) {
    TableReader units(root.table("units"), root.file());
    content.reach.standOff = units.number("stand_off", 0.0f, 5.0f);
    content.reach.reachPastStop = units.number("reach_past_stop", 0.0f, 5.0f);
    content.reach.footGap = units.number("foot_gap", 0.0f, 1.0f);
    content.reach.bodyRadius = units.number("body_radius", 0.05f, 1.0f);
    units.finish();

    TableReader ships(root.table("ships"), root.file());
    content.ships.clearance = ships.number("clearance", 0.0f, 10.0f);
    content.ships.boardingReach = ships.number("boarding_reach", 0.0f, 50.0f);
    content.ships.exitOffset = ships.number("exit_offset", 0.0f, 50.0f);
    ships.finish();

    TableReader turrets(root.table("turrets"), root.file());
    content.turrets.model = model(turrets, "model", content, exists);
    content.turrets.size = turrets.vec3("size", kSmallestTurret, kLargestTurret);
    content.turrets.baseSize = turrets.vec3("base_size", kSmallestTurret, kLargestTurret);
    content.turrets.muzzleAhead = turrets.number("muzzle_ahead", 0.0f, kLargestTurret);
    content.turrets.beamDamage = turrets.number("beam_damage", 0.0f, kLargeDamage);
    content.turrets.damageInterval = turrets.number("damage_interval", 0.01f, kLongestPause);
    eachTable(turrets, turrets.array("spots"), "a turret spot", [&](TableReader& s) {
        // The limit comes from the places already read: with four of them, 0 to 3 are accepted.
        // This is why the file of places must be read before this one; with none read, the upper
        // limit would be -1.
        const auto place = static_cast<size_t>(
            s.integer("place", 0, static_cast<int32_t>(content.places.size()) - 1));
        content.turrets.spots.push_back({place, s.vec3("offset", -kPlaceReach, kPlaceReach)});
    });
    turrets.finish();

    readEffects(root, content.effects);
}

// The reader of each file, in the order of kContentFiles.
using FileReader = void (*)(TableReader& root, Content& content, const AssetCheck& exists);
// The array takes its size from kContentFiles, so a reader too many does not compile. One too few
// does, and leaves a null pointer that parseContent would call, so a new file needs its reader
// here in the same position.
constexpr std::array<FileReader, kContentFiles.size()> kReaders{readWeapons, readUnits, readPlaces,
                                                                readPickups, readTemplates};

}  // namespace

// For example, "units" becomes "content/units.toml", the name that faults carry.
std::string contentFileName(std::string_view file) {
    return "content/" + std::string(file) + ".toml";
}

// Returns either the content with no fault, or a null content with the first fault met. A caller
// must look at which it got before using the content.
ContentLoad parseContent(const ContentTexts& texts, const AssetCheck& assetExists) {
    // Held by pointer because Content can be neither copied nor moved. On an early return it is
    // destroyed along with whatever it had gathered.
    auto content = std::make_unique<Content>();
    for (size_t index = 0; index < texts.size(); ++index) {
        const std::string file = contentFileName(kContentFiles[index]);
        // Comes before the parser, so that such a character is reported in these words, with its
        // line, and not in the parser's.
        if (const auto line = lineOfNonAsciiOutsideQuotes(texts[index])) {
            return {nullptr, ContentFault{file, *line,
                                          "not TOML: a character that is not ASCII outside quotes "
                                          "and comments"}};
        }
        try {
            // The reader works on this table, so the table has to outlive it; what must last
            // longer is copied into the content.
            const toml::table root = toml::parse(texts[index], file);
            TableReader reader(root, file);
            kReaders[index](reader, *content, assetExists);
            reader.finish();
        } catch (const toml::parse_error& error) {
            return {nullptr, ContentFault{file, static_cast<int64_t>(error.source().begin.line),
                                          "not TOML: " + std::string(error.description())}};
        } catch (const ContentRefusal& refusal) {
            // The refusal already carries its file, line and reason, so it is passed on as it is.
            // Exceptions other than these two kinds go through to the caller.
            return {nullptr, refusal.fault};
        }
    }
    return {std::move(content), std::nullopt};
}

}  // namespace scenes
