#include "bench/raw/RawFight.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "bench/FightLayout.h"
#include "bench/OverlappingPairs.h"
#include "engine/nav/CrowdSettings.h"

namespace bench::raw {
namespace {

constexpr float kPhysicsStep = 0.02f;
constexpr int kQueryNodes = 2048;
constexpr int kStraightPoints = 64;
constexpr float kSearchExtents[3] = {2.0f, 4.0f, 2.0f};
// A new path is asked for once the target is this far (a share of the way
// to it, within the bounds) from where it stood when the last was.
constexpr float kReplanShare = 0.1f;
constexpr float kReplanMin = 0.05f;
constexpr float kReplanMax = 1.0f;
// An agent comes to rest this far inside its stopping distance, and works
// out the exact path left within this much of its braking distance.
constexpr float kRestInside = 0.1f;
constexpr float kBrakingMargin = 0.5f;
// Slower than this, a unit keeps the way it faces.
constexpr float kTurningSpeed = 0.05f;

float level(const engine::Vec3& a, const engine::Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

float restAt(const UnitKind& kind) {
    return std::max(kind.stoppingDistance - kRestInside, 0.0f);
}

float brakingDistance(const UnitKind& kind) {
    return kind.speed * kind.speed / (2.0f * std::max(kind.acceleration, 0.01f));
}

// Whether two squares on the floor, each turned by its yaw, overlap: the
// separating axes are the four sides' directions.
bool squaresOverlap(engine::Vec2 gap, float halfA, float yawA, float halfB, float yawB) {
    const engine::Vec2 a[2] = {{std::cos(yawA), std::sin(yawA)}, {-std::sin(yawA), std::cos(yawA)}};
    const engine::Vec2 b[2] = {{std::cos(yawB), std::sin(yawB)}, {-std::sin(yawB), std::cos(yawB)}};
    const auto separates = [&](engine::Vec2 axis, const engine::Vec2(&other)[2], float own,
                               float others) {
        const float spread = own + others * (std::abs(glm::dot(axis, other[0])) +
                                             std::abs(glm::dot(axis, other[1])));
        return std::abs(glm::dot(gap, axis)) >= spread;
    };
    return !separates(a[0], b, halfA, halfB) && !separates(a[1], b, halfA, halfB) &&
           !separates(b[0], a, halfB, halfA) && !separates(b[1], a, halfB, halfA);
}

}  // namespace

RawFight::RawFight(dtNavMesh& mesh, const engine::NavInputGeometry& floors)
    : crowd_(dtAllocCrowd(), dtFreeCrowd),
      query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery),
      mesh_(mesh),
      physics_(floors),
      straightPath_(kStraightPoints * 3) {
    query_->init(&mesh_, kQueryNodes);
}

void RawFight::launchBullets(const std::vector<engine::Vec3>& places, const engine::Vec3& velocity,
                             float radius, float range) {
    for (const engine::Vec3& at : places) {
        physics_.launchBullet(at, velocity, radius, range);
    }
}

void RawFight::stageFight(const std::vector<engine::Vec3>& allies, const UnitKind& ally,
                          const std::vector<engine::Vec3>& enemies, const UnitKind& enemy,
                          float yaw) {
    kinds_ = {ally, enemy};
    const int count = static_cast<int>(allies.size() + enemies.size());
    crowd_->init(count, std::max(ally.radius, enemy.radius), &mesh_);
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.velBias = engine::CrowdSettings::kVelocityBias;
    avoidance.adaptiveDivs = engine::CrowdSettings::kAdaptiveDivisions;
    avoidance.adaptiveRings = engine::CrowdSettings::kAdaptiveRings;
    avoidance.adaptiveDepth = engine::CrowdSettings::kAdaptiveDepth;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
    const dtQueryFilter& filter = *crowd_->getFilter(0);
    const auto place = [&](const engine::Vec3& at, const UnitKind& kind, bool isAlly) {
        dtPolyRef poly = 0;
        float nearest[3];
        query_->findNearestPoly(&at.x, kSearchExtents, &filter, &poly, nearest);
        dtCrowdAgentParams params{};
        params.radius = kind.radius;
        params.height = kind.height;
        params.maxAcceleration = kind.acceleration;
        params.maxSpeed = kind.speed;
        params.collisionQueryRange =
            std::max(kind.radius, 0.1f) * engine::CrowdSettings::kCollisionQueryRadii;
        params.pathOptimizationRange =
            std::max(kind.radius, 0.1f) * engine::CrowdSettings::kPathOptimizationRadii;
        params.updateFlags = engine::CrowdSettings::kUpdateFlags;
        if (poly == 0 || crowd_->addAgent(nearest, &params) < 0) {
            return;
        }
        units_.push_back({.kind = &kind, .ally = isAlly, .yaw = yaw, .appliedSpeed = kind.speed});
        physics_.addUnit(kind.body);
    };
    for (const engine::Vec3& at : allies) {
        place(at, kinds_[0], true);
    }
    for (const engine::Vec3& at : enemies) {
        place(at, kinds_[1], false);
    }
    reachBound_ = std::numbers::sqrt2_v<float> * (std::max(ally.reach.half, enemy.reach.half) +
                                                  std::max(ally.body.half, enemy.body.half));
    for (float t = 0.0f; t < fight_layout::kMeetSeconds; t += fight_layout::kFrameTime) {
        frame(fight_layout::kFrameTime);
    }
    strikes_ = 0;
}

void RawFight::frame(float seconds) {
    // The engine's fixed steps: a tiny allowance keeps sums of 0.02 whole.
    stepTime_ += seconds;
    const int steps = static_cast<int>(std::floor((stepTime_ + 1e-7) / kPhysicsStep));
    stepTime_ = std::max(0.0, stepTime_ - steps * static_cast<double>(kPhysicsStep));
    for (int step = 0; step < steps; ++step) {
        physicsStep(kPhysicsStep);
    }
    for (size_t unit = 0; unit < units_.size(); ++unit) {
        think(unit, seconds);
    }
    walk(seconds);
}

engine::Vec3 RawFight::feet(size_t unit) const {
    const float* at = agent(unit).npos;
    return {at[0], at[1], at[2]};
}

// --- the physics step: bodies, bullets and blows ---------------------------

void RawFight::physicsStep(float seconds) {
    for (size_t unit = 0; unit < units_.size(); ++unit) {
        physics_.placeUnit(unit, feet(unit), units_[unit].yaw);
    }
    physics_.step(seconds);
    strike();
}

void RawFight::strike() {
    if (ready_ == 0) {
        return;
    }
    reachGrid_.build(static_cast<uint32_t>(units_.size()), reachBound_, [this](uint32_t unit) {
        const engine::Vec3 at = feet(unit);
        return engine::Vec2(at.x, at.z);
    });
    for (size_t striker = 0; striker < units_.size(); ++striker) {
        Unit& unit = units_[striker];
        if (!unit.canAttack) {
            continue;
        }
        bool hit = unit.target >= 0 && reaches(striker, static_cast<size_t>(unit.target));
        if (!hit) {
            const engine::Vec3 at = feet(striker);
            reachGrid_.forEachIn(
                at.x - reachBound_, at.z - reachBound_, at.x + reachBound_, at.z + reachBound_,
                [&](uint32_t other) {
                    hit = hit || (units_[other].ally != unit.ally && reaches(striker, other));
                });
        }
        if (hit) {
            unit.canAttack = false;
            unit.time = unit.kind->interval;
            --ready_;
            ++strikes_;
        }
    }
}

bool RawFight::reaches(size_t striker, size_t other) const {
    const UprightBox& reach = units_[striker].kind->reach;
    const UprightBox& body = units_[other].kind->body;
    const engine::Vec3 from = feet(striker);
    const engine::Vec3 to = feet(other);
    if (from.y + reach.low >= to.y + body.high || to.y + body.low >= from.y + reach.high) {
        return false;
    }
    const engine::Vec2 gap(to.x - from.x, to.z - from.z);
    const float squared = glm::dot(gap, gap);
    const float inside = reach.half + body.half;
    if (squared < inside * inside) {
        return true;
    }
    if (squared >= 2.0f * inside * inside) {
        return false;
    }
    return squaresOverlap(gap, reach.half, units_[striker].yaw, body.half, units_[other].yaw);
}

// --- the units' rule -------------------------------------------------------

void RawFight::think(size_t index, float seconds) {
    Unit& unit = units_[index];
    if (unit.target < 0) {
        unit.target = nearestOpponent(index);
        return;
    }
    planTowards(index);
    unit.remaining = pathLeft(index);
    unit.state = unit.remaining > unit.kind->stoppingDistance ? State::Move : State::Attack;
    if (unit.state != State::Attack || unit.canAttack) {
        return;
    }
    if (unit.time > 0.0f) {
        unit.time -= seconds;
    } else {
        unit.canAttack = true;
        ++ready_;
    }
}

int RawFight::nearestOpponent(size_t index) const {
    const engine::Vec3 at = feet(index);
    int best = -1;
    float bestDistance = 0.0f;
    for (size_t other = 0; other < units_.size(); ++other) {
        if (units_[other].ally == units_[index].ally) {
            continue;
        }
        const engine::Vec3 offset = feet(other) - at;
        const float distance = glm::dot(offset, offset);
        // Strictly nearer: at equal distance the one placed first stays.
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(other);
            bestDistance = distance;
        }
    }
    return best;
}

void RawFight::planTowards(size_t index) {
    Unit& unit = units_[index];
    const auto target = static_cast<size_t>(unit.target);
    unit.goal = feet(target);
    if (unit.hasPlan) {
        const float away = glm::distance(feet(index), unit.goal);
        const float noticeable = std::clamp(away * kReplanShare, kReplanMin, kReplanMax);
        if (glm::distance(unit.goal, unit.planned) <= noticeable) {
            return;
        }
    }
    // The target's agent knows its polygon: no search of the mesh.
    const dtCrowdAgent& quarry = agent(target);
    if (crowd_->requestMoveTarget(static_cast<int>(index), quarry.corridor.getFirstPoly(),
                                  quarry.npos)) {
        unit.planned = unit.goal;
        unit.hasPlan = true;
    }
}

float RawFight::pathLeft(size_t index) {
    const UnitKind& kind = *units_[index].kind;
    const engine::Vec3 goal = feet(static_cast<size_t>(units_[index].target));
    const dtCrowdAgent& walker = agent(index);
    const float straight = level(feet(index), goal);
    // The path is never shorter than the straight way: far off, that is
    // enough to know the unit moves at full speed.
    if (straight >= restAt(kind) + brakingDistance(kind) + kBrakingMargin) {
        return straight;
    }
    const dtPathCorridor& corridor = walker.corridor;
    const float* end = corridor.getTarget();
    const float gap = level({end[0], end[1], end[2]}, goal);
    if (corridor.getPathCount() == 0) {
        return gap;
    }
    int count = 0;
    const dtStatus status =
        query_->findStraightPath(walker.npos, end, corridor.getPath(), corridor.getPathCount(),
                                 straightPath_.data(), nullptr, nullptr, &count, kStraightPoints);
    if (dtStatusFailed(status) || count == 0) {
        return dtVdist(walker.npos, end) + gap;
    }
    float length = 0.0f;
    for (int i = 1; i < count; ++i) {
        length += dtVdist(&straightPath_[3 * (i - 1)], &straightPath_[3 * i]);
    }
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        length += dtVdist(&straightPath_[3 * (count - 1)], end);
    }
    return length + gap;
}

// --- the crowd -------------------------------------------------------------

float RawFight::brakedSpeed(size_t index) const {
    const Unit& unit = units_[index];
    const UnitKind& kind = *unit.kind;
    const float slack = unit.remaining - restAt(kind);
    if (slack >= brakingDistance(kind) + kBrakingMargin) {
        return kind.speed;
    }
    if (slack <= 0.0f) {
        return 0.0f;
    }
    // Keeps up with a target that draws away.
    const dtCrowdAgent& quarry = agent(static_cast<size_t>(unit.target));
    const engine::Vec3 away = feet(static_cast<size_t>(unit.target)) - feet(index);
    const float apart = std::hypot(away.x, away.z);
    const float receding =
        apart > 0.0f ? std::max((quarry.vel[0] * away.x + quarry.vel[2] * away.z) / apart, 0.0f)
                     : 0.0f;
    return std::min(kind.speed,
                    receding + std::sqrt(2.0f * std::max(kind.acceleration, 0.01f) * slack));
}

void RawFight::walk(float seconds) {
    for (size_t index = 0; index < units_.size(); ++index) {
        Unit& unit = units_[index];
        float speed = unit.hasPlan ? brakedSpeed(index) : unit.kind->speed;
        if (spacing_.held(static_cast<int>(index))) {
            speed = 0.0f;
        }
        if (speed != unit.appliedSpeed) {
            dtCrowdAgentParams params = agent(index).params;
            params.maxSpeed = speed;
            crowd_->updateAgentParameters(static_cast<int>(index), &params);
            unit.appliedSpeed = speed;
        }
    }
    spacing_.begin(
        *crowd_, static_cast<int>(units_.size()),
        [this](int index) {
            const Unit& unit = units_[static_cast<size_t>(index)];
            return !unit.hasPlan || unit.appliedSpeed <= 0.0f;
        },
        [this](int index) {
            const Unit& unit = units_[static_cast<size_t>(index)];
            return unit.hasPlan ? &unit.goal : nullptr;
        });
    crowd_->update(seconds, nullptr);
    spacing_.apply(*crowd_, *query_, *crowd_->getFilter(0));
    for (size_t index = 0; index < units_.size(); ++index) {
        turn(index, seconds);
    }
}

void RawFight::turn(size_t index, float seconds) {
    const float* velocity = agent(index).vel;
    if (std::hypot(velocity[0], velocity[2]) < kTurningSpeed) {
        return;
    }
    Unit& unit = units_[index];
    const float wanted = std::atan2(velocity[0], velocity[2]);
    const float difference = std::remainder(wanted - unit.yaw, 2.0f * std::numbers::pi_v<float>);
    const float most = unit.kind->turnSpeed * seconds;
    unit.yaw += std::clamp(difference, -most, most);
}

// --- what the counters tell ------------------------------------------------

int RawFight::unitsIn(State state) const {
    return static_cast<int>(std::count_if(
        units_.begin(), units_.end(), [state](const Unit& unit) { return unit.state == state; }));
}

int RawFight::strikesSinceLastLook() {
    return std::exchange(strikes_, 0);
}

int RawFight::overlappingPairs() const {
    std::vector<UnitBody> bodies;
    for (size_t unit = 0; unit < units_.size(); ++unit) {
        bodies.push_back({feet(unit), units_[unit].kind->radius});
    }
    return bench::overlappingPairs(bodies);
}

}  // namespace bench::raw
