#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/game/Catalogue.h"
#include "scenes/game/Places.h"

namespace scenes {

// How the soldiers stand off and reach: a melee soldier stops `standOff`
// beyond touching the widest soldier there is, and its contact volume
// reaches `reachPastStop` past where it stops, on every side.
struct UnitReach {
    float standOff = 0.0f;
    float reachPastStop = 0.0f;
    // How far a soldier's block reaches below its feet.
    float footGap = 0.0f;
    // A soldier's body radius as a share of its width.
    float bodyRadius = 0.0f;
};

// How a ship sits and is boarded: the hull floats `clearance` over the
// ground, the boarding volume reaches `boardingReach` beyond the hull on
// each side, and the exit point lies `exitOffset` beside it.
struct ShipFit {
    float clearance = 0.0f;
    float boardingReach = 0.0f;
    float exitOffset = 0.0f;
};

// Where a turret stands: the place (index in the places) and the offset
// from its origin.
struct TurretSpot {
    size_t place = 0;
    engine::Vec3 offset{0.0f};
};

// The turrets and what their beam does.
struct TurretRules {
    // The packaged model: a Base, a Head that turns and Barrels that tip.
    std::string_view model;
    // The size the model is drawn at, the block of its base that stops shots
    // and walkers, and how far ahead of the barrels' pivot their mouths are.
    engine::Vec3 size{0.0f};
    engine::Vec3 baseSize{0.0f};
    float muzzleAhead = 0.0f;
    std::vector<TurretSpot> spots;
    // Damage of one hit, and the seconds between hits of a beam held on.
    float beamDamage = 0.0f;
    float damageInterval = 0.0f;
};

// The pickups laid out at each place.
struct PickupRules {
    // The packaged models of the weapon crate and the jetpack's fuel can.
    std::string_view crateModel;
    std::string_view fuelModel;
    engine::Color fuel{1.0f};
    // The glow of the pickups given only after a rewarded video.
    engine::Color rewardGlow{1.0f};
    // Main guns with this id or a higher one are reward pickups.
    int32_t rewardFrom = 0;
    // Metres between rows of pickups that share a spot.
    float rowGap = 0.0f;
};

// A glowing streak a shot trails in flight, in metres.
struct TracerSize {
    float length = 0.0f;
    float width = 0.0f;
};

// Particles' sizes in metres: at birth, and as they fade out.
struct ParticleSizes {
    float start = 0.0f;
    float end = 0.0f;
};

// How big the fight's effects are drawn, so that a player reads them from
// 20 metres off.
struct EffectSizes {
    // The flare at a gun's muzzle as it fires: along the barrel and across.
    float muzzleFlashLength = 0.0f;
    float muzzleFlashWidth = 0.0f;
    // The streaks of the character's bullets and rockets, of the ships'
    // shots and of the enemies'.
    TracerSize bulletTracer;
    TracerSize rocketTracer;
    TracerSize shipTracer;
    TracerSize enemyTracer;
    // Where a shot lands: sparks or blood, over a white-hot blink.
    ParticleSizes hitSparks;
    ParticleSizes hitBlood;
    ParticleSizes hitFlash;
    // The flames of burning ground and of a burning body.
    ParticleSizes groundFire;
    ParticleSizes bodyFire;
    // Seconds a unit's figure is lit when a blow lands.
    float unitFlashSeconds = 0.0f;
    // The bar over a hurt unit, and how far over its head it floats.
    float healthBarLength = 0.0f;
    float healthBarHeight = 0.0f;
    float healthBarLift = 0.0f;
    // How much wider than the unit under the crosshair its ring is.
    float aimRingWidening = 1.0f;
};

// Everything the content files hold, as the scene's builders read it.
// Entries name texts and pieces that the content itself keeps, so it is
// neither copied nor moved once made.
struct Content {
    Content() = default;
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    std::vector<WeaponEntry> weapons;
    // The picker's pages, by ITEM_TYPE.
    std::array<std::vector<UnitEntry>, 7> pages;
    std::vector<Place> places;
    PickupRules pickups;
    UnitReach reach;
    ShipFit ships;
    TurretRules turrets;
    EffectSizes effects;

    // Keeps `text` for as long as the content lives.
    std::string_view keep(std::string text) { return texts_.emplace_back(std::move(text)); }
    std::span<const Piece> keep(std::vector<Piece> pieces) {
        return pieces_.emplace_back(std::move(pieces));
    }
    std::span<const engine::Vec3> keep(std::vector<engine::Vec3> spots) {
        return spots_.emplace_back(std::move(spots));
    }

private:
    // Deques: what they hold stays where it is as they grow.
    std::deque<std::string> texts_;
    std::deque<std::vector<Piece>> pieces_;
    std::deque<std::vector<engine::Vec3>> spots_;
};

}  // namespace scenes
