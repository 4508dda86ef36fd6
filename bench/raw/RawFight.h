// bench-fight's fight written straight on Detour and Bullet, as a careful
// engineer would, to hold the game's against: the same units in the same
// two blocks on the game's own navigation mesh of the plaza, with the
// game's crowd settings, and the same 300 bullets overhead. Each frame of
// 1/60 s takes the physics steps due at 50 Hz (the units' bodies placed
// where their agents stand, the bullets swept; then a unit whose blow is
// ready looks for an opponent in its reach, its target first, then the
// others near it in a hashed grid), then the units' rule, then the crowd
// with its non-penetration pass.
//
// The units' rule is the game's: each chases its nearest opponent, found
// once; it attacks once the path left to it is no longer than its stopping
// distance, else it moves; while attacking its blow gets ready after
// `interval` seconds, and a ready blow lands on the first opponent in its
// reach at the next step. An agent brakes to rest just inside its stopping
// distance. Cheaper than the game where that changes nothing: the path left
// is worked out only when the straight way is short enough to matter, and a
// target's place on the mesh is its agent's own.
#pragma once

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/raw/HashedGrid.h"
#include "bench/raw/RawPhysics.h"
#include "bench/raw/RawSpacing.h"
#include "bench/raw/UnitKind.h"
#include "engine/core/Math.h"
#include "engine/nav/NavInputGeometry.h"

class dtNavMesh;

namespace bench::raw {

class RawFight {
public:
    // On `mesh` (the plaza's), with `floors` (what it was built from) as
    // the physics' fixed geometry.
    RawFight(dtNavMesh& mesh, const engine::NavInputGeometry& floors);

    // Bullets at `places`, flying at `velocity`.
    void launchBullets(const std::vector<engine::Vec3>& places, const engine::Vec3& velocity,
                       float radius, float range);
    // Places the allies and then the enemies on the mesh, each facing
    // `yaw`, starts the fight and lets the sides meet (FightLayout.h).
    void stageFight(const std::vector<engine::Vec3>& allies, const UnitKind& ally,
                    const std::vector<engine::Vec3>& enemies, const UnitKind& enemy, float yaw);
    void frame(float seconds);

    int fighting() const { return static_cast<int>(units_.size()); }
    int unitsAttacking() const { return unitsIn(State::Attack); }
    int unitsMoving() const { return unitsIn(State::Move); }
    int bulletsInFlight() const { return physics_.bulletsInFlight(); }
    // Blows struck since the last call.
    int strikesSinceLastLook();
    // As OverlappingPairs.h counts them.
    int overlappingPairs() const;

private:
    enum class State : uint8_t { Idle, Move, Attack };
    struct Unit {
        const UnitKind* kind;
        bool ally;
        int target = -1;
        State state = State::Idle;
        bool canAttack = false;
        // Seconds of attacking left before the blow is ready.
        float time = 0.0f;
        float yaw = 0.0f;
        bool hasPlan = false;
        // Where the target stands, and where it stood when the path to it
        // was asked for.
        engine::Vec3 goal{0.0f};
        engine::Vec3 planned{0.0f};
        // The path left to the target, or a lower bound of it when the
        // straight way is longer than the braking needs.
        float remaining = 0.0f;
        float appliedSpeed = -1.0f;
    };

    int unitsIn(State state) const;
    const dtCrowdAgent& agent(size_t unit) const {
        return *crowd_->getAgent(static_cast<int>(unit));
    }
    engine::Vec3 feet(size_t unit) const;

    void physicsStep(float seconds);
    void strike();
    bool reaches(size_t unit, size_t other) const;
    void think(size_t unit, float seconds);
    int nearestOpponent(size_t unit) const;
    void planTowards(size_t unit);
    float pathLeft(size_t unit);
    float brakedSpeed(size_t unit) const;
    void walk(float seconds);
    void turn(size_t unit, float seconds);

    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
    dtNavMesh& mesh_;
    RawPhysics physics_;
    RawSpacing spacing_;
    HashedGrid reachGrid_;
    // The allies' and the enemies'.
    std::array<UnitKind, 2> kinds_;
    std::vector<Unit> units_;
    std::vector<float> straightPath_;
    double stepTime_ = 0.0;
    int ready_ = 0;
    int strikes_ = 0;
    // The farthest a unit's reach and an opponent's body can lie apart and
    // still meet, centre to centre.
    float reachBound_ = 0.0f;
};

}  // namespace bench::raw
