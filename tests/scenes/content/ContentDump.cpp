/*
 * Flattens the loaded weapons, units and places into one string, so that two loads can be compared
 * with a plain text comparison. The entries are written in the order the catalogue gives them, so
 * a mere reordering changes the text too. The small helpers bring floats, vectors and colours to
 * one form, and enums are written as their integer values. Ship flight, turret, reach and pickup
 * numbers are not written, so a caller has to check those separately.
 */
#include "tests/scenes/content/ContentDump.h"

#include <cstdio>
#include <sstream>

#include "scenes/game/Catalogue.h"
#include "scenes/game/Places.h"

namespace testing_support {
namespace {

// Nine significant digits tell every float apart.
std::string number(float value) {
    // The longest finite result, such as -1.17549435e-38, takes 15 characters and the terminator,
    // so 32 is enough.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string vec(engine::Vec3 value) {
    return number(value.x) + "," + number(value.y) + "," + number(value.z);
}

std::string colour(engine::Color value) {
    return number(value.r) + "," + number(value.g) + "," + number(value.b) + "," + number(value.a);
}

}  // namespace

std::string dumpContent() {
    std::ostringstream out;
    for (const scenes::WeaponEntry& w : scenes::weapons()) {
        out << "weapon " << w.slot << ' ' << w.id << ' ' << static_cast<int>(w.type) << ' '
            << w.nameKey << ' ' << w.icon << ' ' << number(w.shootInterval) << ' '
            << number(w.bulletSpeed) << ' ' << number(w.maxDistance) << ' ' << w.defaultDamage
            << ' ' << w.rewardDamage << ' ' << w.rocket << ' ' << colour(w.colour) << ' ' << w.grip
            << ' ' << number(w.length) << ' ' << number(w.thickness) << '\n';
    }
    // The loop counts through the enum's integer values, so it needs OTHERS to stay the last kind
    // and the values to have no gaps.
    for (int kind = 0; kind <= static_cast<int>(game::ITEM_TYPE::OTHERS); ++kind) {
        for (const scenes::UnitEntry& u : scenes::units(static_cast<game::ITEM_TYPE>(kind))) {
            out << "unit " << static_cast<int>(u.kind) << ' ' << u.name << ' ' << u.nameKey << ' '
                << u.icon << ' ' << u.reward << ' ' << static_cast<int>(u.shape) << ' '
                << u.sandboxItem << ' ' << number(u.health) << ' ' << number(u.damage) << ' '
                << number(u.interval) << ' ' << number(u.speed) << ' ' << static_cast<int>(u.attack)
                << ' ' << u.movable << ' ' << u.flammable << ' ' << colour(u.colour) << ' '
                << vec(u.size) << '\n';
        }
    }
    for (const scenes::Place& place : scenes::places()) {
        out << "place " << place.name << ' ' << place.objectName << ' ' << vec(place.spawn) << ' '
            << colour(place.lightColor) << '\n';
        // Pieces and pickup spots follow their place's line, indented by two spaces, so their
        // position in the text tells which place they belong to.
        for (const scenes::Piece& p : place.pieces) {
            out << "  piece " << static_cast<int>(p.kind) << ' ' << vec(p.position) << ' '
                << vec(p.size) << ' ' << number(p.yaw) << ' ' << colour(p.color) << ' ' << p.tag
                << ' ' << p.layer << ' ' << p.scenery << '\n';
        }
        for (const engine::Vec3& spot : place.pickupSpots) {
            out << "  pickup " << vec(spot) << '\n';
        }
    }
    return out.str();
}

}  // namespace testing_support
