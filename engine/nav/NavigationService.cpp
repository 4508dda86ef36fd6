/*
 * Puts agents into a Detour crowd over one mesh, steps that crowd once a frame and writes the
 * result back to the agents' objects. Meshes arrive through setNavMesh, directly or from a
 * background build collected in beginFrame, and every listed agent is then joined to a fresh
 * crowd. animate picks each agent's top speed, then runs the crowd's step either inline or on its
 * own thread. While that thread runs it owns the crowd, the query and the spacing, so code that
 * touches them on the main thread must call settle first. Helpers such as nearestPoly, join, leave
 * and rebuildCrowd leave that to their callers.
 */
#include "engine/nav/NavigationService.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/nav/CrowdSettings.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// PolyPoint and the path vectors hold plain uint32_t, and their addresses are passed to Detour as
// dtPolyRef pointers.
static_assert(std::is_same_v<dtPolyRef, uint32_t>, "Detour must be built with 32-bit references");

constexpr int kInitialCrowdCapacity = 32;
// Limits how many nodes one path search may visit. A search that runs out gives a partial path,
// which pathLength rejects by its last polygon.
constexpr int kQueryNodes = 2048;
constexpr int kMaxPathPolys = 256;
constexpr int kMaxStraightPoints = 64;
// The crowd's avoidance settings every agent uses (see CrowdSettings).
constexpr unsigned char kAvoidanceType = 0;
// Agents within this much of their braking distance work out the exact path left.
constexpr float kBrakingMargin = 0.5f;
// Agents come to rest this far inside their stopping distance, so that one
// that keeps up with a destination drawing away stays within it.
constexpr float kRestInside = 0.1f;

// Relies on x, y and z being adjacent floats. The pointer is good only while `v` lives.
const float* raw(const Vec3& v) {
    return &v.x;
}
Vec3 vec(const float* v) {
    return {v[0], v[1], v[2]};
}

// Points are packed three floats each, so `count` points give count - 1 segments, and none or one
// gives 0. For (0,0,0), (3,0,4), (3,0,10) the result is 5 + 6 = 11.
float pathPointsLength(const float* points, int count) {
    float length = 0.0f;
    for (int i = 1; i < count; ++i) {
        length += dtVdist(points + (i - 1) * 3, points + i * 3);
    }
    return length;
}

}  // namespace

// The query and the crowd are released with Detour's own free functions, since Detour allocates
// them itself.
NavigationService::NavigationService(SceneManager& scenes)
    : query_(nullptr, dtFreeNavMeshQuery),
      crowd_(nullptr, dtFreeCrowd),
      filter_(std::make_unique<dtQueryFilter>()),
      pathScratch_(kMaxPathPolys),
      straightScratch_(kMaxStraightPoints * 3) {
    // There is no crowd yet, so this makes the thread and the pool and binds nothing.
    setThreads(frameThreads(kMostThreads));
    // A mesh belongs to its scene.
    scenes.addListener({.unloaded =
                            [this] {
                                // Marked only when there is a build to discard. Cancelling does
                                // not empty the future: beginFrame still collects the result, and
                                // this mark makes it throw the mesh away.
                                pendingIsStale_ = pending_.valid();
                                cancelBuild();
                                setNavMesh(nullptr);
                            },
                        .loaded = {}});
}

NavigationService::~NavigationService() {
    // Waits without settling, so the objects are not moved during teardown.
    if (crowdThread_) {
        crowdThread_->wait();
    }
    // The pending future waits for its worker as it goes; a cancelled one
    // lets the engine close within a tile's build.
    cancelBuild();
    // Agents outlive the service only when the engine is torn down in pieces;
    // they must not reach back into it.
    for (NavMeshAgent* agent : agents_) {
        agent->crowdIndex_ = -1;
        agent->serviceSlot_ = -1;
    }
}

void NavigationService::setThreads(int threads) {
    // The step still running uses the pool and the thread replaced below, so it has to finish
    // first.
    settle();
    threads_ = std::max(threads, 1);
    // Beside the main thread, the crowd's step asks the pool from a thread
    // of its own, which counts as one of the pool's.
    crowdThread_ = threads_ > 1 ? std::make_unique<BackgroundThread>() : nullptr;
    // With 4 threads the pool is made for 3, the crowd's thread being one of them. With 1 it is
    // still made for 1, because stepCrowd needs a pool either way.
    workers_ = std::make_unique<WorkerPool>(std::max(threads_ - 1, 1));
    // The step was bound for the old pool's thread count, so an existing crowd has to be bound
    // again.
    if (crowd_ && !bindStep()) {
        dropMesh();
    }
}

// Does nothing unless animate has started a step that has not been followed yet. It moves objects,
// so it belongs on the main thread; called from the crowd's thread it would wait for itself.
void NavigationService::settle() const {
    if (!following_) {
        return;
    }
    crowdThread_->wait();
    // Cleared before the objects move, so that a nested call to settle made while following
    // returns at once instead of following again.
    following_ = false;
    followCrowd(steppedSeconds_);
}

dtCrowd& NavigationService::settledCrowd() {
    settle();
    return *crowd_;
}

// Depends on the crowd, the mesh, crowdMaxRadius_ and the pool, so it has to be repeated when one
// of them is replaced, and called after all four are set.
bool NavigationService::bindStep() {
    if (step_.bind(*crowd_, mesh_->detour(), crowdMaxRadius_, workers_->threads())) {
        return true;
    }
    Log::error("navigation: the crowd's queries cannot be made; the crowd is left out");
    return false;
}

void NavigationService::setNavMesh(std::unique_ptr<NavMesh> mesh) {
    settle();
    // Also resets each agent's crowd index, so the rebuildCrowd below finds nobody to carry over
    // from the old crowd.
    dropMesh();
    mesh_ = std::move(mesh);
    if (!mesh_) {
        return;
    }
    // Made before the crowd because join looks up each agent's place through it.
    query_.reset(dtAllocNavMeshQuery());
    if (!query_ || dtStatusFailed(query_->init(&mesh_->detour(), kQueryNodes))) {
        Log::error("navigation: the mesh cannot be searched; it is left out");
        query_.reset();
        mesh_.reset();
        return;
    }
    float maxRadius = 0.0f;
    for (const NavMeshAgent* agent : agents_) {
        maxRadius = std::max(maxRadius, agent->radius());
    }
    // Room for everyone at once, so the joins below need not grow it: 5 agents get 32 places, 40
    // get 40.
    rebuildCrowd(std::max(kInitialCrowdCapacity, static_cast<int>(agents_.size())), maxRadius);
    for (NavMeshAgent* agent : agents_) {
        join(*agent, agent->transform().position());
    }
}

void NavigationService::buildInBackground(NavInputGeometry geometry, NavBuildSettings settings) {
    // Waits for the earlier build but does not install it; assigning the new future below drops
    // its result.
    if (pending_.valid()) {
        pending_.wait();
    }
    pendingIsStale_ = false;
    // Each build gets its own flag, so cancelling one cannot stop a later one.
    cancelPending_ = std::make_shared<std::atomic<bool>>(false);
    pending_ = std::async(std::launch::async,
                          [geometry = std::move(geometry), settings, cancel = cancelPending_] {
                              return NavMesh::build(geometry, settings, cancel.get());
                          });
}

void NavigationService::cancelBuild() {
    if (cancelPending_) {
        // Relaxed order is enough because the flag carries nothing but the request itself; the
        // mesh is handed over through the future.
        cancelPending_->store(true, std::memory_order_relaxed);
    }
}

void NavigationService::beginFrame() {
    // The zero wait only polls, so a build still running does not hold up the frame.
    if (!pending_.valid() ||
        pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    // Taking the result empties the future, which ends backgroundBuildPending(). An exception
    // thrown by the build surfaces here.
    std::unique_ptr<NavMesh> mesh = pending_.get();
    if (!std::exchange(pendingIsStale_, false)) {
        setNavMesh(std::move(mesh));
    }
}

// Agents stay in agents_, which is how the next setNavMesh finds them to join again. Callers
// settle first, as a running step would still be using what is freed here.
void NavigationService::dropMesh() {
    for (NavMeshAgent* agent : agents_) {
        agent->crowdIndex_ = -1;
        agent->hasTarget_ = false;
    }
    // The crowd and the query point into the mesh, so they go before it.
    crowd_.reset();
    crowdCapacity_ = 0;
    crowdCount_ = 0;
    crowdMaxRadius_ = 0.0f;
    query_.reset();
    mesh_.reset();
}

std::optional<NavigationService::PolyPoint> NavigationService::nearestPoly(
    const Vec3& point) const {
    if (!query_) {
        return std::nullopt;
    }
    PolyPoint found;
    float nearest[3];
    // Detour reports success with polygon 0 when nothing lies within the search box, so both the
    // status and the reference are checked.
    if (dtStatusFailed(query_->findNearestPoly(raw(point), raw(kSearchExtents), filter_.get(),
                                               &found.poly, nearest)) ||
        found.poly == 0) {
        return std::nullopt;
    }
    found.point = vec(nearest);
    return found;
}

std::optional<Vec3> NavigationService::closestPoint(const Vec3& point) const {
    settle();
    if (const auto found = nearestPoly(point)) {
        return found->point;
    }
    return std::nullopt;
}

std::optional<float> NavigationService::pathLength(const Vec3& from, const Vec3& to) const {
    // A Detour query keeps its search state inside itself, and stepCrowd uses this same one, so
    // the two must not overlap.
    settle();
    const auto start = nearestPoly(from);
    const auto end = nearestPoly(to);
    if (!start || !end) {
        return std::nullopt;
    }
    std::vector<dtPolyRef> path(kMaxPathPolys);
    int count = 0;
    query_->findPath(start->poly, end->poly, raw(start->point), raw(end->point), filter_.get(),
                     path.data(), &count, kMaxPathPolys);
    // When the goal cannot be reached, Detour still returns a path to the closest polygon it
    // found. Only a path that ends in the goal's polygon counts.
    if (count == 0 || path[static_cast<size_t>(count - 1)] != end->poly) {
        return std::nullopt;
    }
    std::vector<float> points(kMaxStraightPoints * 3);
    int pointCount = 0;
    query_->findStraightPath(raw(start->point), raw(end->point), path.data(), count, points.data(),
                             nullptr, nullptr, &pointCount, kMaxStraightPoints);
    return pathPointsLength(points.data(), pointCount);
}

// The agent is listed even when there is no mesh or it cannot join, so that a later setNavMesh
// tries it again.
void NavigationService::enlist(NavMeshAgent& agent) {
    settle();
    assert(agent.serviceSlot_ < 0);
    agent.serviceSlot_ = static_cast<int>(agents_.size());
    agents_.push_back(&agent);
    if (mesh_) {
        join(agent, agent.transform().position());
    }
}

void NavigationService::delist(NavMeshAgent& agent) {
    settle();
    if (agent.serviceSlot_ < 0) {
        return;
    }
    leave(agent);
    const auto slot = static_cast<size_t>(agent.serviceSlot_);
    // Removes by moving the last agent into the freed slot, so the order of agents_ changes. The
    // moved agent's slot is updated with it.
    agents_[slot] = agents_.back();
    agents_[slot]->serviceSlot_ = static_cast<int>(slot);
    agents_.pop_back();
    // Has to come last: when the agent was itself the last one, the lines above wrote its slot
    // back.
    agent.serviceSlot_ = -1;
}

bool NavigationService::join(NavMeshAgent& agent, const Vec3& position) {
    assert(agent.crowdIndex_ < 0);
    agent.hasTarget_ = false;
    agent.remainingValid_ = false;
    const auto place = nearestPoly(position);
    if (!place) {
        agent.warnOnce("is not on the navigation mesh");
        return false;
    }
    // Doubling keeps rebuilds rare as agents arrive: the 33rd agent takes a crowd of 32 to 64. The
    // `+ 1` covers a capacity of 0. A radius above the crowd's limit forces a rebuild too, since
    // Detour fixes that limit at init.
    if (crowdCount_ >= crowdCapacity_ || agent.radius() > crowdMaxRadius_) {
        rebuildCrowd(std::max(crowdCapacity_ * 2, crowdCount_ + 1),
                     std::max(crowdMaxRadius_, agent.radius()));
    }
    // Added with empty parameters; applyParameters fills them in once the agent has an index.
    dtCrowdAgentParams params{};
    agent.crowdIndex_ = crowd_->addAgent(raw(place->point), &params);
    if (agent.crowdIndex_ < 0) {
        Log::error("navigation: the crowd refused the agent on \"" + agent.gameObject().name() +
                   "\"");
        return false;
    }
    ++crowdCount_;
    applyParameters(agent, agent.speed());
    agent.warned_ = false;
    // Puts the object on the mesh point found, which can differ from the position asked for by up
    // to kSearchExtents.
    agent.transform().setPosition(place->point);
    return true;
}

void NavigationService::leave(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0) {
        crowd_->removeAgent(agent.crowdIndex_);
        agent.crowdIndex_ = -1;
        --crowdCount_;
    }
    agent.hasTarget_ = false;
}

void NavigationService::rebuildCrowd(int capacity, float maxRadius) {
    assert(mesh_);
    // The crowd cannot grow in place: make a bigger one and move the agents
    // over where they stand, with the destinations they had.
    struct Moved {
        NavMeshAgent* agent;
        Vec3 position;
    };
    // Positions are read before the old crowd is freed. Indices are cleared too, so if the new
    // crowd cannot be made the agents count as off the mesh rather than keeping indices into
    // nothing.
    std::vector<Moved> moved;
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ >= 0) {
            moved.push_back({agent, vec(crowd_->getAgent(agent->crowdIndex_)->npos)});
            agent->crowdIndex_ = -1;
        }
    }
    crowd_.reset(dtAllocCrowd());
    // Detour wants a radius above zero even when every agent is a point.
    const float radius = std::max(maxRadius, 0.1f);
    if (!crowd_ || !crowd_->init(capacity, radius, &mesh_->detour())) {
        Log::error("navigation: a crowd of " + std::to_string(capacity) + " agents cannot be made");
        crowd_.reset();
        crowdCapacity_ = crowdCount_ = 0;
        return;
    }
    // Starts from Detour's own settings so that the values not set here keep their defaults.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(kAvoidanceType);
    avoidance.velBias = CrowdSettings::kVelocityBias;
    avoidance.adaptiveDivs = CrowdSettings::kAdaptiveDivisions;
    avoidance.adaptiveRings = CrowdSettings::kAdaptiveRings;
    avoidance.adaptiveDepth = CrowdSettings::kAdaptiveDepth;
    crowd_->setObstacleAvoidanceParams(kAvoidanceType, &avoidance);
    crowdCapacity_ = capacity;
    crowdMaxRadius_ = radius;
    crowdCount_ = 0;
    // Reads crowdMaxRadius_, so it follows the assignment above.
    if (!bindStep()) {
        crowd_.reset();
        crowdCapacity_ = 0;
        return;
    }
    // Agents get new indices and start again from zero velocity. Each path is requested anew to
    // the destination it was planned for; an agent whose request fails stays in the crowd without
    // a target.
    for (const Moved& m : moved) {
        dtCrowdAgentParams params{};
        m.agent->crowdIndex_ = crowd_->addAgent(raw(m.position), &params);
        assert(m.agent->crowdIndex_ >= 0 && "a grown crowd has room for its agents");
        ++crowdCount_;
        applyParameters(*m.agent, m.agent->speed());
        if (m.agent->hasTarget_ && !requestTarget(*m.agent, m.agent->plannedDestination_)) {
            m.agent->hasTarget_ = false;
        }
    }
}

void NavigationService::applyParameters(NavMeshAgent& agent, float maxSpeed) {
    settle();
    if (agent.crowdIndex_ < 0) {
        return;
    }
    if (agent.radius() > crowdMaxRadius_) {
        // Rebuilding applies the parameters of every agent it moves, this one included, so nothing
        // is left to do here. It uses their full speed; animate sees the difference from
        // appliedMaxSpeed_ and sets a braked speed again. The new limit covers this radius, so the
        // nested calls do not rebuild once more.
        rebuildCrowd(crowdCapacity_, agent.radius());
        return;
    }
    dtCrowdAgentParams params{};
    params.radius = agent.radius();
    params.height = agent.height();
    params.maxAcceleration = agent.acceleration();
    params.maxSpeed = maxSpeed;
    // The floor of 0.1 gives an agent of radius 0 a range above zero.
    params.collisionQueryRange =
        std::max(agent.radius(), 0.1f) * CrowdSettings::kCollisionQueryRadii;
    params.pathOptimizationRange =
        std::max(agent.radius(), 0.1f) * CrowdSettings::kPathOptimizationRadii;
    params.updateFlags = CrowdSettings::kUpdateFlags;
    params.obstacleAvoidanceType = kAvoidanceType;
    // The same filter that stepCrowd passes to the spacing.
    params.queryFilterType = 0;
    crowd_->updateAgentParameters(agent.crowdIndex_, &params);
    agent.appliedMaxSpeed_ = maxSpeed;
}

// The agent must be in the crowd. hasTarget_ is left to the caller; only the cached remaining
// distance is dropped, as it belonged to the old path.
bool NavigationService::requestTarget(NavMeshAgent& agent, const Vec3& target) {
    const auto place = nearestPoly(target);
    if (!place || !crowd_->requestMoveTarget(agent.crowdIndex_, place->poly, raw(place->point))) {
        return false;
    }
    agent.remainingValid_ = false;
    return true;
}

float NavigationService::corridorLength(const NavMeshAgent& agent) {
    const dtCrowdAgent* crowdAgent = crowd_->getAgent(agent.crowdIndex_);
    const dtPathCorridor& corridor = crowdAgent->corridor;
    if (corridor.getPathCount() == 0) {
        return 0.0f;
    }
    int count = 0;
    const dtStatus status = query_->findStraightPath(
        crowdAgent->npos, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
        straightScratch_.data(), nullptr, nullptr, &count, kMaxStraightPoints);
    // With no usable corner list, the straight line to the corridor's end stands in for the path.
    if (dtStatusFailed(status) || count == 0) {
        return dtVdist(crowdAgent->npos, corridor.getTarget());
    }
    float length = pathPointsLength(straightScratch_.data(), count);
    // The path has more corners than the buffer's 64 points, so the rest is taken as a straight
    // line from the last corner written. The result is then at most the true length.
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        length += dtVdist(straightScratch_.data() + (count - 1) * 3, corridor.getTarget());
    }
    return length;
}

// Expects `seconds` above zero, which animate ensures, and destinationBefore_ still holding the
// value from the last update.
float NavigationService::brakedSpeed(NavMeshAgent& agent, float seconds) {
    const float speed = agent.speed();
    const dtCrowdAgent* crowdAgent = crowd_->getAgent(agent.crowdIndex_);
    const float acceleration = std::max(agent.acceleration(), 0.01f);
    // Distance needed to stop from full speed, v² / 2a. At speed 3.5 and acceleration 8 it is
    // 12.25 / 16, about 0.77 m.
    const float brakingDistance = speed * speed / (2.0f * acceleration);
    // A stopping distance of 2 gives rest at 1.9; one below kRestInside gives 0.
    const float restAt = std::max(agent.stoppingDistance() - kRestInside, 0.0f);
    // A straight line is never longer than the path, so when even this is beyond braking range the
    // agent keeps full speed and the costlier exact length is not needed.
    const float atLeast =
        dtVdist(crowdAgent->npos, crowdAgent->corridor.getTarget()) + agent.destinationGap();
    if (atLeast - restAt >= brakingDistance + kBrakingMargin) {
        return speed;
    }
    const float slack = agent.remainingDistance() - restAt;
    if (slack <= 0.0f) {
        return 0.0f;
    }
    // How fast the destination draws away, from its move since the last update.
    const Vec3 away = agent.destination_ - vec(crowdAgent->npos);
    // Level distance only, so a destination moving straight up or down does not count as drawing
    // away.
    const float apart = std::hypot(away.x, away.z);
    const Vec3 moved = agent.destination_ - agent.destinationBefore_;
    // The part of the destination's move that points away from the agent, per second. Moves
    // sideways or closer give 0, and so does a destination level with the agent's own spot, where
    // there is no direction to divide by.
    const float receding =
        apart > 0.0f ? std::max((moved.x * away.x + moved.z * away.z) / apart, 0.0f) / seconds
                     : 0.0f;
    // The square root is the speed from which the agent can just stop within `slack`: with
    // acceleration 8 and 0.25 m left it is 2 m/s. If the destination recedes at 1 m/s, the agent
    // may go 3.
    return std::min(speed, receding + std::sqrt(2.0f * acceleration * slack));
}

void NavigationService::beforeUpdate() {
    settle();
}

void NavigationService::animate(float seconds) {
    settle();
    if (!crowd_ || seconds <= 0.0f) {
        return;
    }
    spacing_.begin();
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0) {
            continue;
        }
        float maxSpeed = agent->hasTarget_ ? brakedSpeed(*agent, seconds) : agent->speed();
        // Updated only after brakedSpeed has compared the two.
        agent->destinationBefore_ = agent->destination_;
        // Standing against others at rest on its way, it waits there.
        if (spacing_.held(agent->crowdIndex_)) {
            maxSpeed = 0.0f;
        }
        // Skips the call into Detour for agents whose top speed has not changed.
        if (maxSpeed != agent->appliedMaxSpeed_) {
            applyParameters(*agent, maxSpeed);
        }
        // An agent counts as at rest when it has no target or its top speed is 0, whether from
        // braking or from being held.
        spacing_.add(*crowd_, agent->crowdIndex_, !agent->hasTarget_ || maxSpeed <= 0.0f,
                     agent->hasTarget_ ? &agent->destination_ : nullptr);
    }
    if (!crowdThread_) {
        stepCrowd(seconds);
        followCrowd(seconds);
        return;
    }
    // Both are set before the thread starts: the thread reads steppedSeconds_, and from here on
    // settle must know there is a step to wait for.
    steppedSeconds_ = seconds;
    following_ = true;
    crowdThread_->start(
        [](void* service) {
            auto& self = *static_cast<NavigationService*>(service);
            self.stepCrowd(self.steppedSeconds_);
        },
        this);
}

// Runs on the crowd's thread or the main one, so it works on the crowd alone and leaves agents and
// their objects to followCrowd. The spacing comes second because it adjusts what the step
// produced.
void NavigationService::stepCrowd(float seconds) {
    step_.update(seconds, *workers_);
    spacing_.apply(*crowd_, *query_, *crowd_->getFilter(0));
}

// Const so that settle, and through it const questions such as closestPoint, can bring the objects
// up to date first.
void NavigationService::followCrowd(float seconds) const {
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ >= 0) {
            agent->followCrowd(seconds);
        }
    }
}

}  // namespace engine
