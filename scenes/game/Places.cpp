#include "scenes/game/Places.h"

#include <array>

namespace scenes {
namespace {

using engine::Color;
using engine::Vec3;

// The ground a player can build on: Concrete, on layer 0 or raised.
Piece floorPiece(Vec3 topCentre, float width, float depth, float thickness, Color color,
                 std::string_view tag = kConcreteTag) {
    return {.kind = PieceKind::Floor,
            .position = topCentre - Vec3(0.0f, thickness, 0.0f),
            .size = {width, thickness, depth},
            .color = color,
            .tag = tag};
}

// A raised Concrete block to stand on, from `base` up to its height.
Piece platform(Vec3 base, Vec3 size, Color color) {
    return {.kind = PieceKind::Floor,
            .position = base,
            .size = size,
            .color = color,
            .tag = kConcreteTag,
            .layer = kRaisedLayer};
}

Piece wall(Vec3 base, Vec3 size, Color color, std::string_view tag = "Untagged", float yaw = 0.0f) {
    return {.kind = PieceKind::Wall,
            .position = base,
            .size = size,
            .yaw = yaw,
            .color = color,
            .tag = tag};
}

Piece crate(Vec3 base, Vec3 size, Color color, float yaw = 0.0f) {
    return {.kind = PieceKind::Crate, .position = base, .size = size, .yaw = yaw, .color = color};
}

Piece pillar(Vec3 base, Vec3 size, Color color, float yaw = 0.0f) {
    return {.kind = PieceKind::Pillar, .position = base, .size = size, .yaw = yaw, .color = color};
}

Piece ramp(Vec3 base, Vec3 size, Color color, float yaw = 0.0f) {
    return {.kind = PieceKind::Ramp,
            .position = base,
            .size = size,
            .yaw = yaw,
            .color = color,
            .tag = kConcreteTag};
}

Piece steps(Vec3 base, Vec3 size, Color color, float yaw = 0.0f) {
    return {.kind = PieceKind::Steps,
            .position = base,
            .size = size,
            .yaw = yaw,
            .color = color,
            .tag = kConcreteTag};
}

Piece scenery(Piece piece) {
    piece.scenery = true;
    return piece;
}

Piece lamp(Vec3 base, Vec3 size, Color color) {
    return {.kind = PieceKind::Lamp, .position = base, .size = size, .color = color};
}

// The spawn point: a wide grey plaza under amber lamps, with room for a
// thousand units to fight, low walls with a barred gate in each side, a
// raised platform reached by a ramp and stairs, and a patch of grating.
namespace spawn {
const Vec3 kSpawn{5.0f, 0.5f, 0.0f};
const Vec3 kOrigin = kSpawn - Vec3(0.0f, Place::kSpawnHeight, 0.0f);
const Color kLight{1.0f, 0.62f, 0.15f, 1.0f};
const Color kConcrete{0.55f, 0.56f, 0.58f, 1.0f};
const Color kDarkConcrete{0.4f, 0.41f, 0.44f, 1.0f};
const Color kGrating{0.22f, 0.25f, 0.27f, 1.0f};
const Color kWall{0.35f, 0.38f, 0.42f, 1.0f};
const Color kCrate{0.45f, 0.4f, 0.25f, 1.0f};

const std::array kPieces{
    floorPiece({0, 0, 0}, 140, 140, 1, kConcrete),
    floorPiece({50, 0.05f, 50}, 14, 14, 0.1f, kGrating, kGratingTag),
    // Low walls round the plaza, with a gate in the middle of each side,
    // barred, for the plaza ends in the dark.
    wall({-40, 0, 70.5f}, {60, 1.5f, 1}, kWall),
    wall({40, 0, 70.5f}, {60, 1.5f, 1}, kWall),
    wall({-40, 0, -70.5f}, {60, 1.5f, 1}, kWall),
    wall({40, 0, -70.5f}, {60, 1.5f, 1}, kWall),
    wall({70.5f, 0, -40}, {1, 1.5f, 60}, kWall),
    wall({70.5f, 0, 40}, {1, 1.5f, 60}, kWall),
    wall({-70.5f, 0, -40}, {1, 1.5f, 60}, kWall),
    wall({-70.5f, 0, 40}, {1, 1.5f, 60}, kWall),
    wall({0, 0, 70.5f}, {20, 1.2f, 0.6f}, kDarkConcrete),
    wall({0, 0, -70.5f}, {20, 1.2f, 0.6f}, kDarkConcrete),
    wall({70.5f, 0, 0}, {0.6f, 1.2f, 20}, kDarkConcrete),
    wall({-70.5f, 0, 0}, {0.6f, 1.2f, 20}, kDarkConcrete),
    // The raised platform, a ramp up its south side and stairs up its east.
    platform({-45, 0, 45}, {20, 2, 20}, kDarkConcrete),
    ramp({-45, 0, 31}, {6, 2, 8}, kDarkConcrete),
    steps({-31, 0, 45}, {6, 2, 8}, kDarkConcrete, -90),
    // Cover.
    crate({-8, 0, 22}, {2, 2, 2}, kCrate, 15),
    crate({-10.5f, 0, 22.5f}, {2, 2, 2}, kCrate),
    crate({-9, 2, 22}, {1.4f, 1.4f, 1.4f}, kCrate, 30),
    crate({25, 0, 30}, {3, 1.2f, 1.5f}, kCrate),
    crate({28, 0, -25}, {2, 2, 2}, kCrate, 45),
    crate({-30, 0, -30}, {2.5f, 2.5f, 2.5f}, kCrate, 10),
    crate({45, 0, 12}, {2, 1, 4}, kCrate),
    crate({-52, 0, -5}, {2, 2, 2}, kCrate),
    pillar({35, 0, 0}, {1.5f, 7, 1.5f}, kDarkConcrete),
    pillar({17, 0, 30}, {1.5f, 7, 1.5f}, kDarkConcrete),
    pillar({17, 0, -30}, {1.5f, 7, 1.5f}, kDarkConcrete),
    pillar({-17, 0, -30}, {1.5f, 7, 1.5f}, kDarkConcrete),
    pillar({-35, 0, 0}, {1.5f, 7, 1.5f}, kDarkConcrete),
    pillar({-17, 0, 30}, {1.5f, 7, 1.5f}, kDarkConcrete),
    // Lamps on the pillars and the spawn pad's glowing square.
    lamp({35, 7, 0}, {1.8f, 0.4f, 1.8f}, kLight),
    lamp({17, 7, 30}, {1.8f, 0.4f, 1.8f}, kLight),
    lamp({17, 7, -30}, {1.8f, 0.4f, 1.8f}, kLight),
    lamp({-17, 7, -30}, {1.8f, 0.4f, 1.8f}, kLight),
    lamp({-35, 7, 0}, {1.8f, 0.4f, 1.8f}, kLight),
    lamp({-17, 7, 30}, {1.8f, 0.4f, 1.8f}, kLight),
    lamp({0, 0, -3}, {6, 0.03f, 0.3f}, kLight),
    lamp({0, 0, 3}, {6, 0.03f, 0.3f}, kLight),
    lamp({-3, 0, 0}, {0.3f, 0.03f, 6}, kLight),
    lamp({3, 0, 0}, {0.3f, 0.03f, 6}, kLight),
    // The gates' bars light up along their tops.
    lamp({0, 1.2f, 70.5f}, {20, 0.1f, 0.3f}, kLight),
    lamp({0, 1.2f, -70.5f}, {20, 0.1f, 0.3f}, kLight),
    lamp({70.5f, 1.2f, 0}, {0.3f, 0.1f, 20}, kLight),
    lamp({-70.5f, 1.2f, 0}, {0.3f, 0.1f, 20}, kLight),
};
const std::array kPickups{kOrigin + Vec3(10, 0.5f, 10), kOrigin + Vec3(-10, 0.5f, 10),
                          kOrigin + Vec3(0, 0.5f, -20), kOrigin + Vec3(30, 0.5f, 5),
                          kOrigin + Vec3(-45, 2.5f, 45)};
}  // namespace spawn

// The space carrier: a long blue-grey flight deck on a pale hull, lit blue
// along its centre line and railed along its edges, with an island tower,
// stacked containers, a lift platform at the stern and a ski-jump at the
// bow.
namespace carrier {
const Vec3 kSpawn{250.0f, 143.0f, 475.0f};
const Vec3 kOrigin = kSpawn - Vec3(0.0f, Place::kSpawnHeight, 0.0f);
const Color kLight{0.2f, 0.55f, 1.0f, 1.0f};
const Color kDeck{0.3f, 0.33f, 0.38f, 1.0f};
const Color kHull{0.52f, 0.55f, 0.6f, 1.0f};
const Color kIsland{0.4f, 0.43f, 0.48f, 1.0f};
const Color kRedContainer{0.6f, 0.25f, 0.2f, 1.0f};
const Color kBlueContainer{0.2f, 0.35f, 0.55f, 1.0f};

const std::array kPieces{
    floorPiece({0, 0, 30}, 50, 180, 2, kDeck),
    floorPiece({-28, 0.1f, 30}, 6, 180, 4, kHull, kHullTag),
    floorPiece({28, 0.1f, 30}, 6, 180, 4, kHull, kHullTag),
    scenery(wall({0, -12, 30}, {62, 10, 176}, kHull, kHullTag)),
    ramp({0, 0, 125}, {50, 4, 10}, kDeck),
    // Rails round the deck, 1.2 m over the hull's edge: along the sides,
    // across the stern, where the sides meet the ski-jump, and up the
    // ski-jump's sides to a rail along its lip.
    wall({0, 0, -60.5f}, {62, 1.3f, 1}, kHull),
    wall({-30.75f, 0.1f, 29.5f}, {0.5f, 1.2f, 181}, kHull),
    wall({30.75f, 0.1f, 29.5f}, {0.5f, 1.2f, 181}, kHull),
    wall({-28.25f, 0.1f, 119.75f}, {5.5f, 1.2f, 0.5f}, kHull),
    wall({28.25f, 0.1f, 119.75f}, {5.5f, 1.2f, 0.5f}, kHull),
    wall({-25.25f, 0, 125}, {0.5f, 5.2f, 11}, kHull),
    wall({25.25f, 0, 125}, {0.5f, 5.2f, 11}, kHull),
    wall({0, 3.7f, 130.25f}, {51, 1.5f, 0.5f}, kHull),
    // The island and its masts.
    wall({18, 0, 40}, {8, 16, 30}, kIsland),
    pillar({16, 16, 45}, {0.6f, 8, 0.6f}, kIsland),
    pillar({20, 16, 35}, {0.6f, 5, 0.6f}, kIsland),
    lamp({18, 12, 24.9f}, {8, 1, 0.2f}, kLight),
    lamp({16, 24, 45}, {0.8f, 0.8f, 0.8f}, kLight),
    // The lift platform at the stern and its stairs.
    platform({-12, 0, -45}, {16, 1.5f, 16}, kDeck),
    steps({-12, 0, -34.5f}, {6, 1.5f, 5}, kDeck, 180),
    // Containers.
    crate({-12, 0, 70}, {2.5f, 2.6f, 6}, kRedContainer),
    crate({-8.5f, 0, 70}, {2.5f, 2.6f, 6}, kBlueContainer),
    crate({-10, 2.6f, 70}, {2.5f, 2.6f, 6}, kRedContainer),
    crate({8, 0, 95}, {6, 2.6f, 2.5f}, kBlueContainer),
    crate({-15, 0, 20}, {2, 1.5f, 2}, kBlueContainer, 20),
    // The deck's centre line and its edge lights.
    lamp({0, 0, -40}, {1, 0.03f, 8}, kLight),
    lamp({0, 0, -20}, {1, 0.03f, 8}, kLight),
    lamp({0, 0, 20}, {1, 0.03f, 8}, kLight),
    lamp({0, 0, 40}, {1, 0.03f, 8}, kLight),
    lamp({0, 0, 60}, {1, 0.03f, 8}, kLight),
    lamp({0, 0, 80}, {1, 0.03f, 8}, kLight),
    lamp({0, 0, 100}, {1, 0.03f, 8}, kLight),
    lamp({-24.5f, 0, -30}, {0.6f, 0.15f, 50}, kLight),
    lamp({24.5f, 0, -30}, {0.6f, 0.15f, 50}, kLight),
    lamp({-24.5f, 0, 60}, {0.6f, 0.15f, 50}, kLight),
    lamp({24.5f, 0, 60}, {0.6f, 0.15f, 50}, kLight),
    lamp({13.9f, 0.5f, 40}, {0.2f, 0.6f, 30}, kLight),
};
const std::array kPickups{kOrigin + Vec3(-5, 0.5f, 10), kOrigin + Vec3(5, 0.5f, -20),
                          kOrigin + Vec3(-12, 2, -45), kOrigin + Vec3(0, 0.5f, 60)};
}  // namespace carrier

// The planet interior: a slab floor in a red rock cave, ringed by a glowing
// lava moat behind a parapet, with stalagmites, a railed ledge up a ramp
// and stairs, a railed bridge to the rock shore and a glass floor over the
// deep.
namespace planet {
const Vec3 kSpawn{-598.0f, 357.0f, 434.0f};
const Vec3 kOrigin = kSpawn - Vec3(0.0f, Place::kSpawnHeight, 0.0f);
const Color kLight{1.0f, 0.35f, 0.08f, 1.0f};
const Color kRock{0.42f, 0.24f, 0.16f, 1.0f};
const Color kDarkRock{0.3f, 0.17f, 0.12f, 1.0f};
const Color kSlab{0.5f, 0.47f, 0.43f, 1.0f};
const Color kGlass{0.55f, 0.8f, 0.9f, 1.0f};
const Color kOreCrate{0.35f, 0.3f, 0.25f, 1.0f};

const std::array kPieces{
    floorPiece({0, 0, 10}, 60, 60, 1.5f, kSlab),
    floorPiece({15, 0.05f, -8}, 8, 8, 0.1f, kGlass, kGlassTag),
    floorPiece({0, 0, -25.5f}, 6, 11, 0.5f, kSlab),
    floorPiece({0, 0, -36}, 86, 10, 3, kRock, kRockTag),
    // The parapet round the floor, open to the bridge, the bridge's rails
    // and the shore's parapet over the lava.
    wall({0, 0, 39.7f}, {60, 1.2f, 0.6f}, kSlab),
    wall({-29.7f, 0, 10}, {0.6f, 1.2f, 60}, kSlab),
    wall({29.7f, 0, 10}, {0.6f, 1.2f, 60}, kSlab),
    wall({-16.5f, 0, -19.7f}, {27, 1.2f, 0.6f}, kSlab),
    wall({16.5f, 0, -19.7f}, {27, 1.2f, 0.6f}, kSlab),
    wall({-2.8f, 0, -25.2f}, {0.4f, 1.2f, 11.6f}, kSlab),
    wall({2.8f, 0, -25.2f}, {0.4f, 1.2f, 11.6f}, kSlab),
    wall({-23, 0, -31.3f}, {40, 1.2f, 0.6f}, kRock),
    wall({23, 0, -31.3f}, {40, 1.2f, 0.6f}, kRock),
    // The lava round the floor.
    lamp({0, -1.2f, -26}, {70, 0.1f, 10}, kLight),
    lamp({0, -1.2f, 46}, {70, 0.1f, 10}, kLight),
    lamp({-36, -1.2f, 10}, {10, 0.1f, 52}, kLight),
    lamp({36, -1.2f, 10}, {10, 0.1f, 52}, kLight),
    // The cave's walls.
    wall({0, -2, -44}, {90, 24, 6}, kRock),
    wall({0, -2, 66}, {90, 24, 6}, kRock),
    wall({-46, -2, 10}, {6, 24, 110}, kRock),
    wall({46, -2, 10}, {6, 24, 110}, kRock),
    // Stalagmites.
    pillar({-8, 0, 28}, {3, 10, 3}, kDarkRock, 20),
    pillar({20, 0, 30}, {4, 14, 4}, kDarkRock, 45),
    pillar({-22, 0, -5}, {2.5f, 7, 2.5f}, kDarkRock, 10),
    pillar({24, 0, 12}, {3, 9, 3}, kDarkRock, 30),
    // The ledge, its ramp and its stairs.
    platform({-20, 0, 34}, {14, 3, 10}, kSlab),
    ramp({-20, 0, 24}, {5, 3, 10}, kSlab),
    steps({-9.5f, 0, 34}, {4, 3, 7}, kSlab, -90),
    // Rails round the ledge but where the ramp and the stairs come up: a
    // step off it carries over the parapet into the lava.
    wall({-20, 3, 38.8f}, {14, 1.2f, 0.4f}, kSlab),
    wall({-26.8f, 3, 34}, {0.4f, 1.2f, 10}, kSlab),
    wall({-24.75f, 3, 29.2f}, {4.5f, 1.2f, 0.4f}, kSlab),
    wall({-15.25f, 3, 29.2f}, {4.5f, 1.2f, 0.4f}, kSlab),
    wall({-13.2f, 3, 30.5f}, {0.4f, 1.2f, 3}, kSlab),
    wall({-13.2f, 3, 37.5f}, {0.4f, 1.2f, 3}, kSlab),
    crate({8, 0, 20}, {2, 1.5f, 2}, kOreCrate, 20),
    crate({-5, 0, -12}, {1.5f, 1.5f, 1.5f}, kOreCrate),
    crate({5, 0, -15}, {2, 1, 3}, kOreCrate, 5),
    // The cave's roof, far over the floor.
    scenery(wall({0, 22, 11}, {98, 4, 116}, kDarkRock)),
    // Crystals glowing in the walls, and lava showing through cracks.
    lamp({-42.8f, 4, 20}, {0.4f, 3, 1.5f}, kLight),
    lamp({-42.8f, 8, -10}, {0.4f, 2, 3}, kLight),
    lamp({42.8f, 4, 0}, {0.4f, 3, 1.5f}, kLight),
    lamp({42.8f, 7, 30}, {0.4f, 4, 2}, kLight),
    lamp({0, 6, 62.8f}, {3, 2, 0.4f}, kLight),
    lamp({-12, 9, 62.8f}, {2, 3, 0.4f}, kLight),
    lamp({-6, 0, 12}, {0.3f, 0.02f, 9}, kLight),
    lamp({9, 0, 6}, {7, 0.02f, 0.3f}, kLight),
    lamp({14, 0, 24}, {0.3f, 0.02f, 6}, kLight),
};
const std::array kPickups{kOrigin + Vec3(-10, 0.5f, 5), kOrigin + Vec3(10, 0.5f, 30),
                          kOrigin + Vec3(-20, 3.5f, 34), kOrigin + Vec3(0, 0.5f, -36)};
}  // namespace planet

// The space starship: a dark violet deck between white hull walls ribbed
// with pillars and violet light strips, a glass observation floor at the
// stern and a raised bridge with consoles at the bow.
namespace starship {
const Vec3 kSpawn{-1500.0f, 432.0f, -150.0f};
const Vec3 kOrigin = kSpawn - Vec3(0.0f, Place::kSpawnHeight, 0.0f);
const Color kLight{0.75f, 0.3f, 1.0f, 1.0f};
const Color kDeck{0.28f, 0.26f, 0.34f, 1.0f};
const Color kHull{0.7f, 0.72f, 0.78f, 1.0f};
const Color kTrim{0.45f, 0.46f, 0.55f, 1.0f};
const Color kGlass{0.5f, 0.75f, 0.95f, 1.0f};

const std::array kPieces{
    floorPiece({0, 0, 25}, 36, 90, 1, kDeck),
    // The hull's walkways along the walls run on to the stern's window,
    // so that no hole opens beside the glass floor.
    floorPiece({-20, 0.05f, 22}, 4, 96, 1.05f, kHull, kHullTag),
    floorPiece({20, 0.05f, 22}, 4, 96, 1.05f, kHull, kHullTag),
    floorPiece({0, 0, -23}, 36, 6, 0.3f, kGlass, kGlassTag),
    floorPiece({-8, 0.05f, 10}, 6, 6, 0.1f, kGlass, kGlassTag),
    wall({-22.5f, 0, 22}, {1, 9, 96}, kHull, kHullTag),
    wall({22.5f, 0, 22}, {1, 9, 96}, kHull, kHullTag),
    wall({0, 0, -26.5f}, {46, 9, 1}, kGlass, kGlassTag),
    wall({0, 0, 70.5f}, {46, 9, 1}, kTrim),
    // The bridge, its stairs and ramp, and its consoles.
    platform({0, 0, 62}, {36, 2, 16}, kTrim),
    steps({0, 0, 51}, {8, 2, 6}, kTrim),
    ramp({-13, 0, 47}, {5, 2, 14}, kTrim),
    crate({-6, 2, 64}, {3, 1, 1}, kTrim),
    crate({6, 2, 64}, {3, 1, 1}, kTrim),
    lamp({-6, 3, 64}, {2.6f, 0.05f, 0.8f}, kLight),
    lamp({6, 3, 64}, {2.6f, 0.05f, 0.8f}, kLight),
    lamp({0, 4, 69.9f}, {20, 2, 0.2f}, kLight),
    // Cargo on the deck.
    crate({12, 0, 5}, {2, 2, 2}, kTrim),
    crate({-12, 0, 20}, {2, 1.5f, 3}, kTrim),
    crate({10, 0, 30}, {1.5f, 1.5f, 1.5f}, kTrim, 30),
    // Ribs along the walls and the light strips between them.
    pillar({-17, 0, 0}, {1, 9, 1}, kHull),
    pillar({-17, 0, 20}, {1, 9, 1}, kHull),
    pillar({-17, 0, 40}, {1, 9, 1}, kHull),
    pillar({17, 0, 0}, {1, 9, 1}, kHull),
    pillar({17, 0, 20}, {1, 9, 1}, kHull),
    pillar({17, 0, 40}, {1, 9, 1}, kHull),
    lamp({-21.9f, 6, 10}, {0.2f, 0.6f, 8}, kLight),
    lamp({-21.9f, 6, 30}, {0.2f, 0.6f, 8}, kLight),
    lamp({-21.9f, 6, 50}, {0.2f, 0.6f, 8}, kLight),
    lamp({21.9f, 6, 10}, {0.2f, 0.6f, 8}, kLight),
    lamp({21.9f, 6, 30}, {0.2f, 0.6f, 8}, kLight),
    lamp({21.9f, 6, 50}, {0.2f, 0.6f, 8}, kLight),
};
const std::array kPickups{kOrigin + Vec3(5, 0.5f, 5), kOrigin + Vec3(-10, 0.5f, 30),
                          kOrigin + Vec3(0, 2.5f, 62), kOrigin + Vec3(12, 0.5f, 40)};
}  // namespace starship

const std::array kPlaces{
    Place{.name = "当前位置：出生点",
          .objectName = "SpawnPoint",
          .spawn = spawn::kSpawn,
          .lightColor = spawn::kLight,
          .pieces = spawn::kPieces,
          .pickupSpots = spawn::kPickups},
    Place{.name = "当前位置：太空航母",
          .objectName = "SpaceCarrier",
          .spawn = carrier::kSpawn,
          .lightColor = carrier::kLight,
          .pieces = carrier::kPieces,
          .pickupSpots = carrier::kPickups},
    Place{.name = "当前位置：星球内部",
          .objectName = "PlanetInterior",
          .spawn = planet::kSpawn,
          .lightColor = planet::kLight,
          .pieces = planet::kPieces,
          .pickupSpots = planet::kPickups},
    Place{.name = "当前位置：太空星舰",
          .objectName = "SpaceStarship",
          .spawn = starship::kSpawn,
          .lightColor = starship::kLight,
          .pieces = starship::kPieces,
          .pickupSpots = starship::kPickups},
};

}  // namespace

std::span<const Place> places() {
    return kPlaces;
}

}  // namespace scenes
