#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "game/core/Tags.h"

namespace scenes {

// The tags the world's ground carries: only Concrete (game::Tag::Concrete)
// takes placed things; the others are ground the placement gun refuses.
inline constexpr std::string_view kConcreteTag = game::Tag::Concrete;
inline constexpr std::string_view kGratingTag = "Grating";
inline constexpr std::string_view kGlassTag = "Glass";
inline constexpr std::string_view kHullTag = "Hull";
inline constexpr std::string_view kRockTag = "Rock";
// Raised Concrete (platforms, ledges) sits on this layer, which the
// placement rays hit as well as layer 0.
inline constexpr int32_t kRaisedLayer = 4;

// What a piece of a place is built as.
enum class PieceKind : int32_t {
    // Solid boxes: ground, walls, cover.
    Floor,
    Wall,
    Crate,
    Pillar,
    // A slab rising along the piece's +Z from its base to its full height.
    Ramp,
    // Solid stairs rising along the piece's +Z, one step per kStepHeight.
    Steps,
    // A glowing panel of the place's light colour, with no collider.
    Lamp,
};

// One piece of a place, in the place's own axes (origin: the floor under the
// spawn point). `position` is the middle of the piece's base, `size` its
// width (x), height (y) and depth (z) before it is turned by `yaw` degrees.
struct Piece {
    PieceKind kind = PieceKind::Floor;
    engine::Vec3 position{0.0f};
    engine::Vec3 size{1.0f};
    float yaw = 0.0f;
    engine::Color color{1.0f};
    std::string_view tag = "Untagged";
    int32_t layer = 0;
    // Out of every unit's reach (a roof, the hull under a deck): left out
    // of the navigation mesh.
    bool scenery = false;
};

// A place the character can be teleported to: where it stands, what the
// place is built of and where pickups lie. Each place opens towards +Z from
// its spawn point.
struct Place {
    // The text shown when the character arrives there.
    std::string_view name;
    // The name of the place's root object in the scene.
    std::string_view objectName;
    // Where the character stands; the place's floor top is 0.5 below it.
    engine::Vec3 spawn{0.0f};
    // The colour of the place's lights, the one a player knows it by.
    engine::Color lightColor{1.0f};
    // The place's sunlight (the way it travels, and its colour) and the
    // ambient light of its sky above and its ground below.
    engine::Vec3 sunDirection{0.35f, -0.8f, 0.45f};
    engine::Color sunColor{1.0f, 0.96f, 0.9f, 1.0f};
    engine::Color skyAmbient{0.2f, 0.22f, 0.3f, 1.0f};
    engine::Color groundAmbient{0.09f, 0.09f, 0.11f, 1.0f};
    std::span<const Piece> pieces;
    // Points on the place's ground, in world space, for the pickups.
    std::span<const engine::Vec3> pickupSpots;

    // The point on the floor under the spawn point, where the pieces count from.
    engine::Vec3 origin() const { return spawn - engine::Vec3(0.0f, kSpawnHeight, 0.0f); }

    // How far above its floor a place's spawn point stands.
    static constexpr float kSpawnHeight = 0.5f;
};

// The four places in teleport order, as the content files give them: the
// spawn point, the space carrier,
// the planet interior and the space starship.
std::span<const Place> places();

}  // namespace scenes
