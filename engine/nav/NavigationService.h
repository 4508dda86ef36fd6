#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/BackgroundThread.h"
#include "engine/core/Math.h"
#include "engine/core/WorkerPool.h"
#include "engine/nav/CrowdSpacing.h"
#include "engine/nav/CrowdStep.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/EngineSystem.h"

class dtCrowd;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavMeshAgent;
class SceneManager;

// The current navigation mesh and the crowd that steers every enabled
// NavMeshAgent over it. A scene hands over its mesh (built in its background
// preparation) in its build step; a scene change drops it.
//
// Agents move in the animate phase of the frame, with the frame's scaled
// time: after the update hooks, so a destination set there is acted on in
// the same frame. The crowd's own work for each agent is shared by worker
// threads, and the agents end where they would on one thread.
//
// With more than one thread, the crowd's step runs beside the rest of the
// frame and the next frame's physics steps, and the agents' objects follow
// it one frame late: before the next update hooks, or as soon as anything
// asks the service or an agent (where an agent is going, how far it has
// left, its velocity, a destination, an agent enabled or disabled). So the
// update hooks see the agents where the crowd put them; lateUpdate, the
// drawing and the physics see them a frame behind. With one thread the
// objects follow at once, before lateUpdate.
class NavigationService : public EngineSystem {
public:
    // How far from a point the mesh is searched for the nearest polygon.
    static constexpr Vec3 kSearchExtents{2.0f, 4.0f, 2.0f};
    // Threads the navigation keeps busy by default at most.
    static constexpr int kMostThreads = 4;

    explicit NavigationService(SceneManager& scenes);
    ~NavigationService() override;
    NavigationService(const NavigationService&) = delete;
    NavigationService& operator=(const NavigationService&) = delete;

    // Installs `mesh` (nullptr: none). Every enabled agent joins the new
    // mesh's crowd at its object's position.
    void setNavMesh(std::unique_ptr<NavMesh> mesh);
    // Builds a mesh from `geometry` on a worker thread and installs it at the
    // start of the first frame after it is done. A scene change before then
    // cancels it; a second call first waits for the build still running
    // (one cancelled stops within a tile).
    void buildInBackground(NavInputGeometry geometry, NavBuildSettings settings = {});
    bool backgroundBuildPending() const { return pending_.valid(); }
    const NavMesh* navMesh() const { return mesh_.get(); }

    // The nearest point of the mesh within kSearchExtents of `point`.
    std::optional<Vec3> closestPoint(const Vec3& point) const;
    // Length of the shortest path between two points; none when either is
    // off the mesh or the path does not reach `to`.
    std::optional<float> pathLength(const Vec3& from, const Vec3& to) const;

    // Agents the crowd steers now, and how many it has room for before it grows.
    int crowdAgentCount() const { return crowdCount_; }
    int crowdCapacity() const { return crowdCapacity_; }

    // Threads the navigation keeps busy, the main thread included: by
    // default frameThreads(kMostThreads). With one, the crowd's step runs on
    // the main thread; with more, on a thread of its own and `threads - 2`
    // workers, beside the main thread.
    int threads() const { return threads_; }
    void setThreads(int threads);

    void beginFrame() override;
    void beforeUpdate() override;
    void animate(float seconds) override;

private:
    friend class NavMeshAgent;
    struct PolyPoint {
        uint32_t poly = 0;
        Vec3 point{0.0f};
    };

    // Called by agents as they are enabled and disabled.
    void enlist(NavMeshAgent& agent);
    void delist(NavMeshAgent& agent);
    bool join(NavMeshAgent& agent, const Vec3& position);
    void leave(NavMeshAgent& agent);
    // Waits for the crowd's step still running, if any, and moves the
    // agents' objects where it took them.
    void settle() const;
    // The crowd, once settled.
    dtCrowd& settledCrowd();
    // The crowd's step, and the agents' spacing after it.
    void stepCrowd(float seconds);
    void followCrowd(float seconds) const;
    void rebuildCrowd(int capacity, float maxRadius);
    // Readies the crowd step for the crowd and the threads; without it
    // there is no crowd.
    bool bindStep();
    void applyParameters(NavMeshAgent& agent, float maxSpeed);
    std::optional<PolyPoint> nearestPoly(const Vec3& point) const;
    bool requestTarget(NavMeshAgent& agent, const Vec3& target);
    // Braking: the top speed of an agent with a destination. Near its end
    // it slows so that it comes to rest a little inside its stopping
    // distance rather than overshooting it, but keeps up with a destination
    // that draws away, so that one chasing a walker closes to within it.
    float brakedSpeed(NavMeshAgent& agent, float seconds);
    // Path length left along the agent's corridor, to the corridor's end.
    float corridorLength(const NavMeshAgent& agent);
    void dropMesh();
    // Asks the pending build, if any, to stop.
    void cancelBuild();

    std::unique_ptr<NavMesh> mesh_;
    std::future<std::unique_ptr<NavMesh>> pending_;
    // The pending build was asked for by a scene that has gone.
    bool pendingIsStale_ = false;
    // Tells the pending build to stop; shared with its worker, which may
    // outlive a service torn down while it runs.
    std::shared_ptr<std::atomic<bool>> cancelPending_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
    std::unique_ptr<dtQueryFilter> filter_;
    int crowdCapacity_ = 0;
    int crowdCount_ = 0;
    float crowdMaxRadius_ = 0.0f;
    std::vector<NavMeshAgent*> agents_;
    int threads_ = 1;
    std::unique_ptr<WorkerPool> workers_;
    CrowdStep step_;
    CrowdSpacing spacing_;
    // Scratch for path queries, sized once.
    std::vector<uint32_t> pathScratch_;
    std::vector<float> straightScratch_;
    // The frame time of the crowd's step that runs beside the main thread,
    // and whether the agents' objects have yet to follow it.
    float steppedSeconds_ = 0.0f;
    mutable bool following_ = false;
    // Last, so that it stops before what it works on goes; none with one
    // thread.
    std::unique_ptr<BackgroundThread> crowdThread_;
};

}  // namespace engine
