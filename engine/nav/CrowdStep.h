#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class dtCrowd;
struct dtCrowdAgent;
class dtNavMesh;
class dtNavMeshQuery;
class dtPathQueue;
class dtProximityGrid;

namespace engine {

class WorkerPool;

// One update of the agents of a Detour crowd, in place of the crowd's own:
// phases of our own on Detour's public classes, so that the work of each
// agent (its walls and neighbours, its corners and steering, its velocity
// sampling, its move along the mesh) can be shared by several threads. In a
// phase an agent reads the others only as the phases before left them, and
// the work that cannot be shared (the path queue, the shortening of one
// agent's path an update) runs on the asking thread in the agents' order:
// the agents end where they would on one thread.
//
// It does for each agent what the agent's update flags ask, and leaves two
// things out that the engine never uses: off-mesh links (the meshes it
// builds have none) and targets given as a velocity. An agent's neighbours
// are, as in Detour's crowd, the nearest within its look range of the first
// agents that Detour's proximity grid gives: steering is tuned on that.
class CrowdStep {
public:
    CrowdStep();
    ~CrowdStep();
    CrowdStep(const CrowdStep&) = delete;
    CrowdStep& operator=(const CrowdStep&) = delete;

    // Makes ready to update `crowd`, made over `mesh` for agents of up to
    // `largestRadius`, with up to `threads` threads. False when Detour
    // cannot give it the queries for that.
    bool bind(dtCrowd& crowd, dtNavMesh& mesh, float largestRadius, int threads);
    // Moves every agent of the bound crowd on by `seconds`; `workers` has
    // no more threads than were bound.
    void update(float seconds, WorkerPool& workers);

private:
    struct ThreadQueries;

    // Runs work(queries, agent, crowd index) for each walking agent.
    template <class Work>
    void forEachWalking(WorkerPool& workers, Work work);

    void checkPath(dtNavMeshQuery& query, dtCrowdAgent& agent, float seconds);
    // A new path: its first leg, found at once, which the agent follows
    // while the path queue looks for the whole when the leg falls short.
    void startPath(dtNavMeshQuery& query, dtCrowdAgent& agent);
    // Hands the agents that wait to the path queue, runs it, and gives
    // the agents the paths it has found.
    void followPathQueue(dtNavMeshQuery& query);
    void queueWaiting();
    void finishPath(dtNavMeshQuery& query, dtCrowdAgent& agent);
    void shortenOnePath(dtNavMeshQuery& query, float seconds);
    void fillGrid();
    void findNeighbours(dtCrowdAgent& agent, int index);
    void senseAndSteer(dtNavMeshQuery& query, dtCrowdAgent& agent, int index);
    void chooseVelocity(ThreadQueries& queries, dtCrowdAgent& agent);
    void findPush(dtCrowdAgent& agent, int index);

    dtCrowd* crowd_ = nullptr;
    std::vector<ThreadQueries> threads_;
    std::unique_ptr<dtPathQueue> paths_;
    std::unique_ptr<dtProximityGrid, void (*)(dtProximityGrid*)> grid_;
    // Crowd indices of the agents in the crowd this update.
    std::vector<int> active_;
    // A path from the path queue, and the agent's corridor joined to it.
    std::vector<uint32_t> found_;
    std::vector<uint32_t> joined_;
};

}  // namespace engine
