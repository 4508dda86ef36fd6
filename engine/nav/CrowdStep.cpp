#include "engine/nav/CrowdStep.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathQueue.h>
#include <DetourProximityGrid.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <type_traits>

#include "engine/core/WorkerPool.h"

namespace engine {
namespace {

static_assert(std::is_same_v<dtPolyRef, uint32_t>, "Detour must be built with 32-bit references");

// Search nodes of each thread's mesh query: enough for the quick first leg
// of a path and for shortening one through the agent's surroundings.
constexpr int kQueryNodes = 512;
// Polygons of a path (as many as a crowd agent's corridor holds), and the
// search nodes of the path queue's searches.
constexpr int kPathPolys = 256;
constexpr int kPathSearchNodes = 4096;
// Search iterations the path queue spends each update, over all its searches.
constexpr int kPathIterations = 100;
// Agents handed to the path queue in one update at most (as many as it
// holds).
constexpr int kQueueSlots = 8;
// A new path's quick first leg, which the agent follows until the queue
// has found the whole: search iterations and polygons.
constexpr int kQuickIterations = 20;
constexpr int kQuickPolys = 32;
// An agent's path is checked this many polygons ahead for polygons gone.
constexpr int kCheckAhead = 10;
// An agent near the end of a path that stops short of its target looks for
// a whole one again this often.
constexpr float kRetryShortPathSeconds = 1.0f;
// How often one agent's path may be shortened through its surroundings.
constexpr float kShortenEverySeconds = 0.5f;
// The walls round an agent are gathered again once it has moved this share
// of its look range from where they were gathered.
constexpr float kWallsRefresh = 0.25f;
// An agent slows down within this many radii of its path's end.
constexpr float kSlowDownRadii = 2.0f;
// Passes that push overlapping neighbours apart, and the share of an
// overlap that one pass takes away.
constexpr int kPushPasses = 4;
constexpr float kPushShare = 0.7f;
// Two agents closer than this are on one spot.
constexpr float kSameSpot = 1e-4f;
// Slower than this, an agent stands.
constexpr float kStanding = 1e-4f;
// Wall segments the velocity sampler is given at most (all that Detour's
// local boundary gathers).
constexpr int kAvoidanceSegments = 8;
// Agents handed to a thread at a time.
constexpr int kChunk = 32;
// Cells of the proximity grid, in the largest agent radius, and the cells
// an agent covers at most.
constexpr float kGridCellRadii = 3.0f;
constexpr int kCellsPerAgent = 4;
// Agents in its look range an agent picks its nearest neighbours from.
constexpr int kNeighbourCandidates = 32;

float squared(float v) {
    return v * v;
}

}  // namespace

struct CrowdStep::ThreadQueries {
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> mesh{dtAllocNavMeshQuery(),
                                                                    dtFreeNavMeshQuery};
    std::unique_ptr<dtObstacleAvoidanceQuery, void (*)(dtObstacleAvoidanceQuery*)> avoidance{
        dtAllocObstacleAvoidanceQuery(), dtFreeObstacleAvoidanceQuery};
};

CrowdStep::CrowdStep() : grid_(nullptr, dtFreeProximityGrid) {}
CrowdStep::~CrowdStep() = default;

bool CrowdStep::bind(dtCrowd& crowd, dtNavMesh& mesh, float largestRadius, int threads) {
    crowd_ = nullptr;
    threads_.clear();
    threads_.resize(static_cast<size_t>(std::max(threads, 1)));
    for (ThreadQueries& queries : threads_) {
        if (!queries.mesh || dtStatusFailed(queries.mesh->init(&mesh, kQueryNodes)) ||
            !queries.avoidance ||
            !queries.avoidance->init(DT_CROWDAGENT_MAX_NEIGHBOURS, kAvoidanceSegments)) {
            return false;
        }
    }
    paths_ = std::make_unique<dtPathQueue>();
    if (!paths_->init(kPathPolys, kPathSearchNodes, &mesh)) {
        return false;
    }
    grid_.reset(dtAllocProximityGrid());
    if (!grid_ || !grid_->init(crowd.getAgentCount() * kCellsPerAgent,
                               kGridCellRadii * std::max(largestRadius, 0.01f))) {
        return false;
    }
    active_.reserve(static_cast<size_t>(crowd.getAgentCount()));
    found_.resize(kPathPolys);
    joined_.resize(kPathPolys);
    crowd_ = &crowd;
    return true;
}

template <class Work>
void CrowdStep::forEachWalking(WorkerPool& workers, Work work) {
    workers.forEach(static_cast<int>(active_.size()), kChunk,
                    [this, &work](int thread, int first, int last) {
                        ThreadQueries& queries = threads_[static_cast<size_t>(thread)];
                        for (int k = first; k < last; ++k) {
                            const int index = active_[static_cast<size_t>(k)];
                            dtCrowdAgent& agent = *crowd_->getEditableAgent(index);
                            if (agent.state == DT_CROWDAGENT_STATE_WALKING) {
                                work(queries, agent, index);
                            }
                        }
                    });
}

void CrowdStep::update(float seconds, WorkerPool& workers) {
    if (!crowd_) {
        return;
    }
    assert(workers.threads() <= static_cast<int>(threads_.size()));
    active_.clear();
    for (int index = 0; index < crowd_->getAgentCount(); ++index) {
        if (crowd_->getAgent(index)->active) {
            active_.push_back(index);
        }
    }
    dtNavMeshQuery& query = *threads_.front().mesh;

    // Paths: checked, and the first leg of each new one found at once.
    forEachWalking(workers, [this, seconds](ThreadQueries& queries, dtCrowdAgent& agent, int) {
        checkPath(*queries.mesh, agent, seconds);
        if (agent.state == DT_CROWDAGENT_STATE_WALKING &&
            agent.targetState == DT_CROWDAGENT_TARGET_REQUESTING) {
            startPath(*queries.mesh, agent);
        }
    });
    followPathQueue(query);
    shortenOnePath(query, seconds);
    fillGrid();
    // Walls, neighbours and the velocity each agent wants; then the one it
    // takes, among the others' as they want them.
    forEachWalking(workers, [this](ThreadQueries& queries, dtCrowdAgent& agent, int index) {
        senseAndSteer(*queries.mesh, agent, index);
    });
    forEachWalking(workers, [this](ThreadQueries& queries, dtCrowdAgent& agent, int) {
        chooseVelocity(queries, agent);
    });
    // Each agent's velocity moves towards the chosen one, as fast as its
    // acceleration allows.
    forEachWalking(workers, [seconds](ThreadQueries&, dtCrowdAgent& agent, int) {
        float change[3];
        dtVsub(change, agent.nvel, agent.vel);
        const float most = agent.params.maxAcceleration * seconds;
        const float size = dtVlen(change);
        if (size > most) {
            dtVscale(change, change, most / size);
        }
        dtVadd(agent.vel, agent.vel, change);
        if (dtVlen(agent.vel) > kStanding) {
            dtVmad(agent.npos, agent.npos, agent.vel, seconds);
        } else {
            dtVset(agent.vel, 0.0f, 0.0f, 0.0f);
        }
    });
    for (int pass = 0; pass < kPushPasses; ++pass) {
        forEachWalking(workers, [this](ThreadQueries&, dtCrowdAgent& agent, int index) {
            findPush(agent, index);
        });
        const bool last = pass + 1 == kPushPasses;
        forEachWalking(workers, [this, last](ThreadQueries& queries, dtCrowdAgent& agent, int) {
            dtVadd(agent.npos, agent.npos, agent.disp);
            if (!last) {
                return;
            }
            // Along the mesh to where the agent got to, and no further.
            const dtQueryFilter* filter = crowd_->getFilter(agent.params.queryFilterType);
            agent.corridor.movePosition(agent.npos, queries.mesh.get(), filter);
            dtVcopy(agent.npos, agent.corridor.getPos());
            // With nowhere to go, its corridor is only where it stands.
            if (agent.targetState == DT_CROWDAGENT_TARGET_NONE) {
                agent.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
                agent.partial = false;
            }
        });
    }
}

void CrowdStep::checkPath(dtNavMeshQuery& query, dtCrowdAgent& agent, float seconds) {
    agent.targetReplanTime += seconds;
    const dtQueryFilter* filter = crowd_->getFilter(agent.params.queryFilterType);
    bool replan = false;
    // The polygon it stands on has gone: back to the nearest point of the mesh.
    if (!query.isValidPolyRef(agent.corridor.getFirstPoly(), filter)) {
        dtPolyRef poly = 0;
        float nearest[3];
        query.findNearestPoly(agent.npos, crowd_->getQueryHalfExtents(), filter, &poly, nearest);
        if (poly == 0) {
            // Nowhere near the mesh: it is no longer steered.
            agent.corridor.reset(0, agent.npos);
            agent.partial = false;
            agent.boundary.reset();
            agent.state = DT_CROWDAGENT_STATE_INVALID;
            return;
        }
        agent.corridor.fixPathStart(poly, nearest);
        agent.boundary.reset();
        dtVcopy(agent.npos, nearest);
        replan = true;
    }
    if (agent.targetState == DT_CROWDAGENT_TARGET_NONE) {
        return;
    }
    // The target's polygon has gone: the nearest point of the mesh, or no target.
    if (!query.isValidPolyRef(agent.targetRef, filter)) {
        dtPolyRef poly = 0;
        float nearest[3];
        query.findNearestPoly(agent.targetPos, crowd_->getQueryHalfExtents(), filter, &poly,
                              nearest);
        if (poly == 0) {
            agent.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
            agent.partial = false;
            agent.targetState = DT_CROWDAGENT_TARGET_NONE;
            return;
        }
        agent.targetRef = poly;
        dtVcopy(agent.targetPos, nearest);
        replan = true;
    }
    if (!agent.corridor.isValid(kCheckAhead, &query, filter)) {
        replan = true;
    }
    if (agent.targetState == DT_CROWDAGENT_TARGET_VALID &&
        agent.targetReplanTime > kRetryShortPathSeconds &&
        agent.corridor.getPathCount() < kCheckAhead &&
        agent.corridor.getLastPoly() != agent.targetRef) {
        replan = true;
    }
    if (replan) {
        agent.targetState = DT_CROWDAGENT_TARGET_REQUESTING;
        agent.targetReplan = true;
        agent.targetPathqRef = DT_PATHQ_INVALID;
    }
}

void CrowdStep::followPathQueue(dtNavMeshQuery& query) {
    queueWaiting();
    paths_->update(kPathIterations);
    for (const int index : active_) {
        dtCrowdAgent& agent = *crowd_->getEditableAgent(index);
        if (agent.state == DT_CROWDAGENT_STATE_WALKING &&
            agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH) {
            finishPath(query, agent);
        }
    }
}

void CrowdStep::startPath(dtNavMeshQuery& query, dtCrowdAgent& agent) {
    const dtQueryFilter* filter = crowd_->getFilter(agent.params.queryFilterType);
    const dtPolyRef start = agent.corridor.getFirstPoly();
    dtPolyRef leg[kQuickPolys];
    int legCount = 0;
    query.initSlicedFindPath(start, agent.targetRef, agent.npos, agent.targetPos, filter);
    query.updateSlicedFindPath(kQuickIterations, nullptr);
    // A path planned again keeps to the old one as far as the search went along it.
    const dtStatus status = agent.targetReplan
                                ? query.finalizeSlicedFindPathPartial(agent.corridor.getPath(),
                                                                      agent.corridor.getPathCount(),
                                                                      leg, &legCount, kQuickPolys)
                                : query.finalizeSlicedFindPath(leg, &legCount, kQuickPolys);
    float end[3];
    if (dtStatusFailed(status) || legCount == 0) {
        legCount = 0;
    } else if (leg[legCount - 1] == agent.targetRef) {
        dtVcopy(end, agent.targetPos);
    } else if (dtStatusFailed(
                   query.closestPointOnPoly(leg[legCount - 1], agent.targetPos, end, nullptr))) {
        legCount = 0;
    }
    if (legCount == 0) {
        // No leg found: the whole path is asked for from where it stands.
        leg[0] = start;
        legCount = 1;
        dtVcopy(end, agent.npos);
    }
    agent.corridor.setCorridor(end, leg, legCount);
    agent.boundary.reset();
    agent.partial = false;
    if (leg[legCount - 1] == agent.targetRef) {
        agent.targetState = DT_CROWDAGENT_TARGET_VALID;
        agent.targetReplanTime = 0.0f;
    } else {
        agent.targetState = DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE;
    }
}

void CrowdStep::queueWaiting() {
    // Those that have waited longest first, as many as the queue runs.
    dtCrowdAgent* first[kQueueSlots];
    int chosen = 0;
    for (const int index : active_) {
        dtCrowdAgent* agent = crowd_->getEditableAgent(index);
        if (agent->state != DT_CROWDAGENT_STATE_WALKING ||
            agent->targetState != DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE) {
            continue;
        }
        int at = chosen;
        while (at > 0 && agent->targetReplanTime > first[at - 1]->targetReplanTime) {
            --at;
        }
        if (at == kQueueSlots) {
            continue;
        }
        chosen = std::min(chosen + 1, kQueueSlots);
        std::copy_backward(first + at, first + chosen - 1, first + chosen);
        first[at] = agent;
    }
    for (int k = 0; k < chosen; ++k) {
        dtCrowdAgent& agent = *first[k];
        // From the end of the corridor it follows meanwhile.
        const dtPathQueueRef request = paths_->request(
            agent.corridor.getLastPoly(), agent.targetRef, agent.corridor.getTarget(),
            agent.targetPos, crowd_->getFilter(agent.params.queryFilterType));
        if (request == DT_PATHQ_INVALID) {
            return;
        }
        agent.targetPathqRef = request;
        agent.targetState = DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
    }
}

void CrowdStep::finishPath(dtNavMeshQuery& query, dtCrowdAgent& agent) {
    const dtStatus status = paths_->getRequestStatus(agent.targetPathqRef);
    if (dtStatusInProgress(status)) {
        return;
    }
    const dtPathQueueRef request = agent.targetPathqRef;
    agent.targetPathqRef = DT_PATHQ_INVALID;
    agent.targetReplanTime = 0.0f;
    const auto askAgain = [&agent] {
        agent.targetState =
            agent.targetRef != 0 ? DT_CROWDAGENT_TARGET_REQUESTING : DT_CROWDAGENT_TARGET_FAILED;
        agent.targetReplan = true;
    };
    int foundCount = 0;
    if (dtStatusFailed(status) ||
        dtStatusFailed(paths_->getPathResult(request, found_.data(), &foundCount, kPathPolys))) {
        askAgain();
        return;
    }
    // The search began at the end of the corridor, which still leads there
    // from where the agent now stands, unless the corridor was changed.
    const dtPolyRef* path = agent.corridor.getPath();
    const int pathCount = agent.corridor.getPathCount();
    if (foundCount == 0 || pathCount == 0 || found_[0] != path[pathCount - 1]) {
        askAgain();
        return;
    }
    // The corridor then the path found, without the steps there and back
    // where they meet.
    int count = 0;
    const auto add = [this, &count](dtPolyRef poly) {
        if (count >= 2 && joined_[static_cast<size_t>(count - 2)] == poly) {
            --count;
        } else if (count < kPathPolys) {
            joined_[static_cast<size_t>(count++)] = poly;
        }
    };
    std::for_each(path, path + pathCount - 1, add);
    std::for_each(found_.data(), found_.data() + foundCount, add);
    const dtPolyRef last = joined_[static_cast<size_t>(count - 1)];
    float end[3];
    if (last == agent.targetRef) {
        dtVcopy(end, agent.targetPos);
    } else if (dtStatusFailed(query.closestPointOnPoly(last, agent.targetPos, end, nullptr))) {
        agent.targetState = DT_CROWDAGENT_TARGET_FAILED;
        return;
    }
    agent.corridor.setCorridor(end, joined_.data(), count);
    agent.boundary.reset();
    agent.partial = last != agent.targetRef;
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
}

void CrowdStep::shortenOnePath(dtNavMeshQuery& query, float seconds) {
    dtCrowdAgent* longest = nullptr;
    for (const int index : active_) {
        dtCrowdAgent& agent = *crowd_->getEditableAgent(index);
        if (agent.state != DT_CROWDAGENT_STATE_WALKING ||
            agent.targetState == DT_CROWDAGENT_TARGET_NONE ||
            (agent.params.updateFlags & DT_CROWD_OPTIMIZE_TOPO) == 0) {
            continue;
        }
        agent.topologyOptTime += seconds;
        if (agent.topologyOptTime >= kShortenEverySeconds &&
            (!longest || agent.topologyOptTime > longest->topologyOptTime)) {
            longest = &agent;
        }
    }
    if (longest) {
        longest->corridor.optimizePathTopology(&query,
                                               crowd_->getFilter(longest->params.queryFilterType));
        longest->topologyOptTime = 0.0f;
    }
}

void CrowdStep::fillGrid() {
    grid_->clear();
    for (const int index : active_) {
        const dtCrowdAgent& agent = *crowd_->getAgent(index);
        if (agent.state == DT_CROWDAGENT_STATE_WALKING) {
            const float* at = agent.npos;
            const float radius = agent.params.radius;
            grid_->addItem(static_cast<unsigned short>(index), at[0] - radius, at[2] - radius,
                           at[0] + radius, at[2] + radius);
        }
    }
}

void CrowdStep::findNeighbours(dtCrowdAgent& agent, int index) {
    const float range = agent.params.collisionQueryRange;
    unsigned short candidates[kNeighbourCandidates];
    const int count =
        grid_->queryItems(agent.npos[0] - range, agent.npos[2] - range, agent.npos[0] + range,
                          agent.npos[2] + range, candidates, kNeighbourCandidates);
    agent.nneis = 0;
    for (int k = 0; k < count; ++k) {
        const int other = candidates[k];
        if (other == index) {
            continue;
        }
        const dtCrowdAgent& near = *crowd_->getAgent(other);
        // Agents on different floors never meet.
        if (std::abs(agent.npos[1] - near.npos[1]) >=
            0.5f * (agent.params.height + near.params.height)) {
            continue;
        }
        const float distance = dtVdist2DSqr(agent.npos, near.npos);
        if (distance > squared(range)) {
            continue;
        }
        int at = agent.nneis;
        while (at > 0 && distance < agent.neis[at - 1].dist) {
            --at;
        }
        if (at == DT_CROWDAGENT_MAX_NEIGHBOURS) {
            continue;
        }
        agent.nneis = std::min(agent.nneis + 1, DT_CROWDAGENT_MAX_NEIGHBOURS);
        std::copy_backward(agent.neis + at, agent.neis + agent.nneis - 1, agent.neis + agent.nneis);
        agent.neis[at] = {.idx = other, .dist = distance};
    }
}

void CrowdStep::senseAndSteer(dtNavMeshQuery& query, dtCrowdAgent& agent, int index) {
    dtVset(agent.dvel, 0.0f, 0.0f, 0.0f);
    // One that may not move (nowhere to go, or a top speed of 0) slows to
    // a stop and steers nothing: the others see it and keep off it.
    if (agent.targetState == DT_CROWDAGENT_TARGET_NONE || agent.params.maxSpeed <= 0.0f) {
        agent.nneis = 0;
        agent.ncorners = 0;
        agent.desiredSpeed = 0.0f;
        return;
    }
    const dtQueryFilter* filter = crowd_->getFilter(agent.params.queryFilterType);
    const float range = agent.params.collisionQueryRange;
    if (dtVdist2DSqr(agent.npos, agent.boundary.getCenter()) > squared(range * kWallsRefresh) ||
        !agent.boundary.isValid(&query, filter)) {
        agent.boundary.update(agent.corridor.getFirstPoly(), agent.npos, range, &query, filter);
    }
    findNeighbours(agent, index);

    agent.desiredSpeed = agent.params.maxSpeed;
    agent.ncorners =
        agent.corridor.findCorners(agent.cornerVerts, agent.cornerFlags, agent.cornerPolys,
                                   DT_CROWDAGENT_MAX_CORNERS, &query, filter);
    if (agent.ncorners == 0) {
        return;
    }
    const float* first = agent.cornerVerts;
    const float* second = agent.cornerVerts + std::min(1, agent.ncorners - 1) * 3;
    if ((agent.params.updateFlags & DT_CROWD_OPTIMIZE_VIS) != 0) {
        agent.corridor.optimizePathVisibility(second, agent.params.pathOptimizationRange, &query,
                                              filter);
    }
    // Towards the first corner; anticipating the turn, bent away from the
    // second by half the way to the first.
    float direction[3];
    dtVsub(direction, first, agent.npos);
    direction[1] = 0.0f;
    if ((agent.params.updateFlags & DT_CROWD_ANTICIPATE_TURNS) != 0) {
        float toSecond[3];
        dtVsub(toSecond, second, agent.npos);
        toSecond[1] = 0.0f;
        const float secondLength = dtVlen(toSecond);
        if (secondLength > 0.001f) {
            dtVscale(toSecond, toSecond, 1.0f / secondLength);
        }
        dtVmad(direction, direction, toSecond, -0.5f * dtVlen(direction));
        direction[1] = 0.0f;
    }
    const float length = dtVlen(direction);
    if (length < kStanding) {
        return;
    }
    // It slows down near the end of its path.
    float speedShare = 1.0f;
    const int last = agent.ncorners - 1;
    const float slowDown = kSlowDownRadii * agent.params.radius;
    if ((agent.cornerFlags[last] & DT_STRAIGHTPATH_END) != 0 && slowDown > 0.0f) {
        speedShare =
            std::min(dtVdist2D(agent.npos, agent.cornerVerts + last * 3), slowDown) / slowDown;
    }
    dtVscale(agent.dvel, direction, agent.desiredSpeed * speedShare / length);
}

void CrowdStep::chooseVelocity(ThreadQueries& queries, dtCrowdAgent& agent) {
    // One that may not move, or does not avoid others, has nothing to choose.
    if ((agent.params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) == 0 ||
        agent.desiredSpeed <= 0.0f) {
        dtVcopy(agent.nvel, agent.dvel);
        return;
    }
    dtObstacleAvoidanceQuery& avoidance = *queries.avoidance;
    avoidance.reset();
    for (int k = 0; k < agent.nneis; ++k) {
        const dtCrowdAgent& near = *crowd_->getAgent(agent.neis[k].idx);
        avoidance.addCircle(near.npos, near.params.radius, near.vel, near.dvel);
    }
    for (int k = 0; k < agent.boundary.getSegmentCount(); ++k) {
        const float* segment = agent.boundary.getSegment(k);
        // A wall it stands behind is no obstacle.
        if (dtTriArea2D(agent.npos, segment, segment + 3) < 0.0f) {
            continue;
        }
        avoidance.addSegment(segment, segment + 3);
    }
    avoidance.sampleVelocityAdaptive(
        agent.npos, agent.params.radius, agent.desiredSpeed, agent.vel, agent.dvel, agent.nvel,
        crowd_->getObstacleAvoidanceParams(agent.params.obstacleAvoidanceType), nullptr);
}

void CrowdStep::findPush(dtCrowdAgent& agent, int index) {
    dtVset(agent.disp, 0.0f, 0.0f, 0.0f);
    int pushes = 0;
    for (int k = 0; k < agent.nneis; ++k) {
        const int other = agent.neis[k].idx;
        const dtCrowdAgent& near = *crowd_->getAgent(other);
        float away[3];
        dtVsub(away, agent.npos, near.npos);
        away[1] = 0.0f;
        const float touching = agent.params.radius + near.params.radius;
        const float distanceSquared = dtVlenSqr(away);
        if (distanceSquared > squared(touching)) {
            continue;
        }
        const float distance = std::sqrt(distanceSquared);
        float push = 0.0f;
        if (distance < kSameSpot) {
            // On one spot: sideways to where it wants to go, each its own way.
            const float side = index > other ? 1.0f : -1.0f;
            dtVset(away, -side * agent.dvel[2], 0.0f, side * agent.dvel[0]);
            push = 0.01f;
        } else {
            // Each of the two takes away its half.
            push = 0.5f * kPushShare * (touching - distance) / distance;
        }
        dtVmad(agent.disp, agent.disp, away, push);
        ++pushes;
    }
    if (pushes > 0) {
        dtVscale(agent.disp, agent.disp, 1.0f / static_cast<float>(pushes));
    }
}

}  // namespace engine
