// A crowd of agents crossing an open floor with pillars: one engine frame
// (the navigation service steering NavMeshAgents and moving their objects)
// against a raw dtCrowd update of the same agents on the same mesh. The goal
// is at most 1.3 times the raw loop.
//
// Each iteration times one engine frame and then one raw crowd update, so
// both see the same machine load. The reported time is the engine's; the
// counters give both in milliseconds per update and their ratio.
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationService.h"
#include "engine/runtime/Engine.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
using engine::Vec3;

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 30;

engine::NavInputGeometry floorWithPillars() {
    engine::NavInputGeometry geometry;
    geometry.addBox({0, -0.25f, 0}, {60, 0.25f, 60});
    for (float x = -40.0f; x <= 40.0f; x += 10.0f) {
        for (float z = -40.0f; z <= 40.0f; z += 10.0f) {
            geometry.addBox({x, 1, z}, {0.75f, 1, 0.75f});
        }
    }
    return geometry;
}

// Agents on a grid on one side, each heading for the mirrored point.
Vec3 start(int64_t i, int64_t count) {
    const int64_t columns = count / 20;
    return {-45.0f + static_cast<float>(i % columns) * 1.2f, 0,
            -30.0f + static_cast<float>(i / columns) * 3.0f};
}
Vec3 goal(int64_t i, int64_t count) {
    const Vec3 s = start(i, count);
    return {-s.x, 0, -s.z};
}

double seconds(SteadyClock::duration elapsed) {
    return std::chrono::duration<double>(elapsed).count();
}

void crowdAgainstRawCrowd(benchmark::State& state) {
    const int64_t count = state.range(0);
    engine::Engine engine({.dataDirectory = std::filesystem::temp_directory_path()});
    const engine::NavInputGeometry geometry = floorWithPillars();
    engine.navigation().setNavMesh(engine::NavMesh::build(geometry));
    std::vector<engine::NavMeshAgent*> agents;
    for (int64_t i = 0; i < count; ++i) {
        engine::GameObject& object = engine.world().createObject("Agent");
        object.transform().setPosition(start(i, count));
        agents.push_back(&object.addComponent<engine::NavMeshAgent>());
        agents.back()->setDestination(goal(i, count));
    }

    // The raw side: its own mesh from the same geometry, the same agent
    // settings, the same avoidance settings and targets.
    const auto rawMesh = engine::NavMesh::build(geometry);
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
    crowd->init(engine.navigation().crowdCapacity(), 0.5f, &rawMesh->detour());
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(&rawMesh->detour(), 2048);
    const dtQueryFilter filter;
    const float extents[3] = {2, 4, 2};
    for (int64_t i = 0; i < count; ++i) {
        dtCrowdAgentParams params{};
        params.radius = 0.5f;
        params.height = 2.0f;
        params.maxAcceleration = 8.0f;
        params.maxSpeed = 3.5f;
        params.collisionQueryRange = 6.0f;
        params.pathOptimizationRange = 15.0f;
        params.separationWeight = 2.0f;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                             DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE |
                             DT_CROWD_SEPARATION;
        const Vec3 s = start(i, count);
        const int index = crowd->addAgent(&s.x, &params);
        const Vec3 g = goal(i, count);
        dtPolyRef ref = 0;
        float nearest[3];
        query->findNearestPoly(&g.x, extents, &filter, &ref, nearest);
        crowd->requestMoveTarget(index, ref, nearest);
    }
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        engine.tick(kFrameTime);
        crowd->update(kFrameTime, nullptr);
    }

    double engineSeconds = 0.0;
    double rawSeconds = 0.0;
    for (auto _ : state) {
        const auto begin = SteadyClock::now();
        engine.tick(kFrameTime);
        const auto ticked = SteadyClock::now();
        crowd->update(kFrameTime, nullptr);
        const auto updated = SteadyClock::now();
        engineSeconds += seconds(ticked - begin);
        rawSeconds += seconds(updated - ticked);
        state.SetIterationTime(seconds(ticked - begin));
    }
    dtFreeNavMeshQuery(query);
    using benchmark::Counter;
    state.counters["engine_ms"] = Counter(engineSeconds * 1e3, Counter::kAvgIterations);
    state.counters["raw_ms"] = Counter(rawSeconds * 1e3, Counter::kAvgIterations);
    state.counters["ratio"] = engineSeconds / rawSeconds;
}

BENCHMARK(crowdAgainstRawCrowd)
    ->ArgName("agents")
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(300)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
