/*
 * Keeps the play scene's weapons and placeable units in constexpr tables and hands them out as
 * read-only spans. The rows are filled by position, so their values must follow the field order of
 * WeaponEntry and UnitEntry; two neighbouring floats that change places still compile. The units
 * are split into one table for each kind, and units() picks the table. A row's position is its
 * index for callers, so a row put in the middle shifts those after it, while one at the end leaves
 * them alone. The tables have static storage, so the spans stay valid for the whole run.
 */
#include "scenes/game/Catalogue.h"

#include <array>

namespace scenes {
namespace {

using game::ATTACK_TYPE;
using game::ITEM_TYPE;
using game::WEAPON_TYPE;

// Six main guns that feel different: a pistol, a rapid rifle, a short heavy
// scatter gun, a long slow rifle, a revolver that reloads after every shot,
// and a rocket launcher. Then the special weapons and the placement gun.
constexpr std::array kWeapons{
    WeaponEntry{1, 1, WEAPON_TYPE::MAIN, "weapon_pistol", "Sprites/Weapons/Pistol", 0.35f, 120.0f,
                120.0f, 10, 20, false, {0.75f, 0.75f, 0.8f, 1.0f}, "Pistol", 0.35f, 0.08f},
    WeaponEntry{2, 2, WEAPON_TYPE::MAIN, "weapon_rifle", "Sprites/Weapons/Rifle", 0.1f, 160.0f,
                200.0f, 8, 16, false, {0.3f, 0.35f, 0.3f, 1.0f}, "Rifle", 0.8f, 0.09f},
    WeaponEntry{3, 3, WEAPON_TYPE::MAIN, "weapon_shotgun", "Sprites/Weapons/Shotgun", 0.8f, 90.0f,
                60.0f, 30, 60, false, {0.45f, 0.3f, 0.2f, 1.0f}, "Rifle", 0.7f, 0.12f},
    WeaponEntry{4, 4, WEAPON_TYPE::MAIN, "weapon_sniper", "Sprites/Weapons/Sniper", 1.2f, 300.0f,
                500.0f, 60, 120, false, {0.2f, 0.25f, 0.35f, 1.0f}, "Rifle", 1.1f, 0.08f},
    WeaponEntry{5, 5, WEAPON_TYPE::MAIN, "weapon_revolver", "Sprites/Weapons/Revolver", 1.0f,
                140.0f, 200.0f, 40, 80, false, {0.6f, 0.5f, 0.3f, 1.0f}, "Pistol", 0.4f, 0.1f},
    WeaponEntry{6, 6, WEAPON_TYPE::MAIN, "weapon_rocket", "Sprites/Weapons/Rocket", 1.5f, 60.0f,
                300.0f, 100, 200, true, {0.35f, 0.45f, 0.25f, 1.0f}, "Rocket", 1.0f, 0.18f},
    WeaponEntry{7, 7, WEAPON_TYPE::SERINGE, "weapon_syringe", "Sprites/Weapons/Syringe", 0.5f, 0.0f,
                0.0f, 0, 0, false, {0.85f, 0.9f, 0.95f, 1.0f}, "Pistol", 0.3f, 0.06f},
    WeaponEntry{8, 8, WEAPON_TYPE::WATER, "weapon_water", "Sprites/Weapons/Water", 0.2f, 0.0f, 0.0f,
                0, 0, false, {0.2f, 0.55f, 0.95f, 1.0f}, "Rifle", 0.6f, 0.14f},
    WeaponEntry{9, 9, WEAPON_TYPE::FIRE, "weapon_flamethrower", "Sprites/Weapons/Flamethrower",
                0.08f, 0.0f, 0.0f, 0, 0, false, {0.9f, 0.45f, 0.1f, 1.0f}, "Rifle", 0.7f, 0.15f},
    WeaponEntry{0, 0, WEAPON_TYPE::GRAVY, "weapon_placement", "Sprites/Weapons/Placement", 0.3f,
                0.0f, 0.0f, 0, 0, false, {0.3f, 0.85f, 0.8f, 1.0f}, "PlacementGun", 0.5f, 0.12f},
};

// The colour of the plain target only; the steel and big targets give their own in their rows.
constexpr engine::Color kPaper{0.92f, 0.88f, 0.75f, 1.0f};
// Shared by the plain and the steel target, so a change here resizes both. The big target has its
// own size, 2.0 by 2.4 by 0.12, twice as wide as this one.
constexpr engine::Vec3 kTargetSize{1.0f, 1.8f, 0.1f};
// The common size of the trooper, the gunner and the guard. The brute, the striker and the mech
// set their own in their rows, so they do not follow a change made here.
constexpr engine::Vec3 kSoldierSize{0.8f, 1.8f, 0.5f};

// Paper targets: a plain one, a steel one that does not burn, and a big one.
// Enemies are red-ish, allies blue-ish, so the sides read at a glance.
constexpr std::array kPapers{
    UnitEntry{ITEM_TYPE::PAPER, "纸靶", "unit_paper", "Sprites/Units/Paper", false,
              UnitShape::Target, true, 100.0f, 0.0f, 1.0f, 0.0f, ATTACK_TYPE::NONE, false, true, kPaper,
              kTargetSize},
    UnitEntry{ITEM_TYPE::PAPER, "铁靶", "unit_steel_target", "Sprites/Units/SteelTarget", false,
              UnitShape::Target, true, 400.0f, 0.0f, 1.0f, 0.0f, ATTACK_TYPE::NONE, false, false,
              {0.55f, 0.58f, 0.62f, 1.0f}, kTargetSize},
    UnitEntry{ITEM_TYPE::PAPER, "大靶", "unit_big_target", "Sprites/Units/BigTarget", false,
              UnitShape::Target, true, 200.0f, 0.0f, 1.0f, 0.0f, ATTACK_TYPE::NONE, false, true,
              {0.95f, 0.8f, 0.55f, 1.0f}, {2.0f, 2.4f, 0.12f}},
};

constexpr std::array kEnemies{
    UnitEntry{ITEM_TYPE::ENEMIES, "步兵", "unit_enemy_trooper", "Sprites/Units/EnemyTrooper", false,
              UnitShape::Figure, true, 100.0f, 10.0f, 1.0f, 3.5f, ATTACK_TYPE::MELEE, true, true,
              {0.85f, 0.2f, 0.15f, 1.0f}, kSoldierSize},
    UnitEntry{ITEM_TYPE::ENEMIES, "重装兵", "unit_enemy_brute", "Sprites/Units/EnemyBrute", false,
              UnitShape::Figure, true, 300.0f, 25.0f, 1.6f, 2.2f, ATTACK_TYPE::MELEE, true, false,
              {0.6f, 0.1f, 0.1f, 1.0f}, {1.1f, 2.2f, 0.7f}},
    UnitEntry{ITEM_TYPE::ENEMIES, "射手", "unit_enemy_gunner", "Sprites/Units/EnemyGunner", true,
              UnitShape::Figure, true, 80.0f, 15.0f, 0.8f, 4.5f, ATTACK_TYPE::RANGE, true, true,
              {0.95f, 0.45f, 0.2f, 1.0f}, kSoldierSize},
};

// The tutorial's practice fight takes the third ally, so that one is free.
constexpr std::array kAllies{
    UnitEntry{ITEM_TYPE::ALLIES, "卫兵", "unit_ally_guard", "Sprites/Units/AllyGuard", false,
              UnitShape::Figure, true, 100.0f, 10.0f, 1.0f, 3.5f, ATTACK_TYPE::MELEE, true, true,
              {0.2f, 0.4f, 0.9f, 1.0f}, kSoldierSize},
    UnitEntry{ITEM_TYPE::ALLIES, "突击兵", "unit_ally_striker", "Sprites/Units/AllyStriker", true,
              UnitShape::Figure, true, 70.0f, 20.0f, 0.6f, 5.0f, ATTACK_TYPE::MELEE, true, true,
              {0.25f, 0.7f, 0.95f, 1.0f}, {0.7f, 1.7f, 0.45f}},
    UnitEntry{ITEM_TYPE::ALLIES, "机甲兵", "unit_ally_mech", "Sprites/Units/AllyMech", false,
              UnitShape::Figure, true, 350.0f, 30.0f, 2.0f, 2.0f, ATTACK_TYPE::MELEE, true, false,
              {0.15f, 0.2f, 0.6f, 1.0f}, {1.2f, 2.3f, 0.8f}},
};

// The picker's ships; their templates are the ships' own set-up, in this order.
constexpr std::array kShips{
    UnitEntry{ITEM_TYPE::SHIPS, "战斗机", "unit_ship_fighter", "Sprites/Units/ShipFighter", false,
              UnitShape::Ship, false, 0.0f, 0.0f, 0.0f, 0.0f, ATTACK_TYPE::NONE, false, false,
              {0.7f, 0.72f, 0.78f, 1.0f}, {4.0f, 1.2f, 6.0f}},
    UnitEntry{ITEM_TYPE::SHIPS, "运输舰", "unit_ship_carrier", "Sprites/Units/ShipCarrier", true,
              UnitShape::Ship, false, 0.0f, 0.0f, 0.0f, 0.0f, ATTACK_TYPE::NONE, false, false,
              {0.45f, 0.5f, 0.55f, 1.0f}, {6.0f, 2.0f, 10.0f}},
};

// Cover and shapes to build with; the ramp is scenery only and carries no
// unit behaviour, so nothing can hurt it.
constexpr std::array kConstruction{
    UnitEntry{ITEM_TYPE::CONSTRUCTION, "木箱", "unit_crate", "Sprites/Units/Crate", false,
              UnitShape::Crate, true, 200.0f, 0.0f, 1.0f, 0.0f, ATTACK_TYPE::NONE, false, true,
              {0.6f, 0.42f, 0.22f, 1.0f}, {1.2f, 1.2f, 1.2f}},
    UnitEntry{ITEM_TYPE::CONSTRUCTION, "金属墙", "unit_wall", "Sprites/Units/Wall", false,
              UnitShape::Wall, true, 600.0f, 0.0f, 1.0f, 0.0f, ATTACK_TYPE::NONE, false, false,
              {0.5f, 0.53f, 0.58f, 1.0f}, {4.0f, 2.5f, 0.4f}},
    UnitEntry{ITEM_TYPE::CONSTRUCTION, "斜坡", "unit_ramp", "Sprites/Units/Ramp", false,
              UnitShape::Ramp, false, 0.0f, 0.0f, 0.0f, 0.0f, ATTACK_TYPE::NONE, false, false,
              {0.4f, 0.45f, 0.5f, 1.0f}, {3.0f, 0.3f, 5.0f}},
};

// The syringe page arms the syringe gun whichever entry is chosen.
constexpr std::array kSyringes{
    UnitEntry{ITEM_TYPE::SYRINGES, "注射器", "weapon_syringe", "Sprites/Weapons/Syringe", false,
              UnitShape::Crate, false, 0.0f, 0.0f, 0.0f, 0.0f, ATTACK_TYPE::NONE, false, false,
              {0.85f, 0.9f, 0.95f, 1.0f}, {0.2f, 0.2f, 0.6f}},
};

// The special weapons go by these exact names: the picker matches them.
constexpr std::array kOthers{
    UnitEntry{ITEM_TYPE::OTHERS, "水 枪", "weapon_water", "Sprites/Weapons/Water", false,
              UnitShape::Crate, false, 0.0f, 0.0f, 0.0f, 0.0f, ATTACK_TYPE::NONE, false, false,
              {0.2f, 0.55f, 0.95f, 1.0f}, {0.3f, 0.3f, 0.6f}},
    UnitEntry{ITEM_TYPE::OTHERS, "喷火器", "weapon_flamethrower", "Sprites/Weapons/Flamethrower",
              false, UnitShape::Crate, false, 0.0f, 0.0f, 0.0f, 0.0f, ATTACK_TYPE::NONE, false, false,
              {0.9f, 0.45f, 0.1f, 1.0f}, {0.3f, 0.3f, 0.7f}},
};

}  // namespace

// An index into this span is not a slot: slot 1 sits at index 0, and the placement gun, with slot
// 0, at index 9. For the six main guns rewardDamage is twice defaultDamage; the other four rows
// leave bullet speed, distance and both damages at 0.
std::span<const WeaponEntry> weapons() { return kWeapons; }

// The tables differ in length, so each is a different std::array type; returning a span gives them
// one type and copies no rows. The switch has no default label, which lets a compiler that checks
// enum switches point out a kind without a case.
std::span<const UnitEntry> units(game::ITEM_TYPE kind) {
    switch (kind) {
        case ITEM_TYPE::PAPER: return kPapers;
        case ITEM_TYPE::ENEMIES: return kEnemies;
        case ITEM_TYPE::ALLIES: return kAllies;
        // Rows with sandboxItem false, as both ships have, leave health, damage, interval and
        // speed at 0 and the attack at NONE. The ramp, the syringe and the special weapons follow
        // the same pattern.
        case ITEM_TYPE::SHIPS: return kShips;
        case ITEM_TYPE::CONSTRUCTION: return kConstruction;
        case ITEM_TYPE::SYRINGES: return kSyringes;
        // These rows repeat the name key, icon and colour of the water gun and the flamethrower in
        // kWeapons, as the syringe row does for the syringe gun, so a change to one table needs
        // the same change in the other.
        case ITEM_TYPE::OTHERS: return kOthers;
    }
    // Reached for a kind that has no case above. The span is empty, so a loop over it does
    // nothing, but a caller that indexes it must check the size first.
    return {};
}

}  // namespace scenes
