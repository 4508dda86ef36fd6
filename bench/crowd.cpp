// A crowd of agents crossing an open floor with pillars: one engine frame
// (the navigation service steering NavMeshAgents and moving their objects)
// against a raw dtCrowd update of the same agents on the same mesh. The goal
// is at most 1.3 times the raw loop. Two cases:
//
// - walk: every agent walks to a fixed destination, set once;
// - chase: every agent's destination moves every frame, as when it runs
//   after a moving quarry. The engine is told the new destination each
//   frame; the raw side asks Detour for a new target by the agents' rule:
//   when the destination has moved by a tenth of the way to it (at least
//   5 cm, at most 1 m) since the last one. (Asking every frame costs the
//   raw side about 2.7 times as much.)
//
// Each iteration times one engine frame and then one raw crowd update, so
// both see the same machine load. The reported time is the engine's; the
// counters give both in milliseconds per update, their ratio and the heap
// allocations (new and malloc) of each side per update.
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "bench/Main.h"
#include "bench/SideBySide.h"
#include "engine/nav/CrowdSettings.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationService.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::Vec3;

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 30;
constexpr int kTimedFrames = 300;
// The quarry of a chase circles its agent's walking goal at a runner's pace.
constexpr float kQuarryCircle = 8.0f;
constexpr float kQuarrySpeed = 3.0f;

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
// Where agent i's quarry is in `frame`.
Vec3 quarry(int64_t i, int64_t count, int64_t frame) {
    const float angle = static_cast<float>(frame) * kFrameTime * kQuarrySpeed / kQuarryCircle +
                        static_cast<float>(i);
    return goal(i, count) + kQuarryCircle * Vec3(std::cos(angle), 0.0f, std::sin(angle));
}

// The same agents twice: as NavMeshAgents in an engine, and in a raw
// dtCrowd on its own mesh from the same geometry, with the same agent,
// avoidance and target settings.
class TwoCrowds {
public:
    explicit TwoCrowds(int64_t count)
        : count_(count),
          engine_({.dataDirectory = std::filesystem::temp_directory_path()}),
          crowd_(dtAllocCrowd(), dtFreeCrowd),
          query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
        const engine::NavInputGeometry geometry = floorWithPillars();
        engine_.navigation().setNavMesh(engine::NavMesh::build(geometry));
        for (int64_t i = 0; i < count; ++i) {
            engine::GameObject& object = engine_.world().createObject("Agent");
            object.transform().setPosition(start(i, count));
            agents_.push_back(&object.addComponent<engine::NavMeshAgent>());
        }

        rawMesh_ = engine::NavMesh::build(geometry);
        crowd_->init(engine_.navigation().crowdCapacity(), 0.5f, &rawMesh_->detour());
        dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
        avoidance.velBias = engine::CrowdSettings::kVelocityBias;
        avoidance.adaptiveDivs = engine::CrowdSettings::kAdaptiveDivisions;
        avoidance.adaptiveRings = engine::CrowdSettings::kAdaptiveRings;
        avoidance.adaptiveDepth = engine::CrowdSettings::kAdaptiveDepth;
        crowd_->setObstacleAvoidanceParams(0, &avoidance);
        query_->init(&rawMesh_->detour(), 2048);
        for (int64_t i = 0; i < count; ++i) {
            dtCrowdAgentParams params{};
            params.radius = 0.5f;
            params.height = 2.0f;
            params.maxAcceleration = 8.0f;
            params.maxSpeed = 3.5f;
            params.collisionQueryRange =
                params.radius * engine::CrowdSettings::kCollisionQueryRadii;
            params.pathOptimizationRange =
                params.radius * engine::CrowdSettings::kPathOptimizationRadii;
            params.updateFlags = engine::CrowdSettings::kUpdateFlags;
            const Vec3 s = start(i, count);
            crowd_->addAgent(&s.x, &params);
        }
        planned_.resize(static_cast<size_t>(count));
    }

    int64_t count() const { return count_; }

    void engineTarget(int64_t i, const Vec3& destination) {
        agents_[static_cast<size_t>(i)]->setDestination(destination);
    }
    // Asks for a new target when the agent has none yet or it moved noticeably.
    void rawTarget(int64_t i, const Vec3& destination) {
        const auto index = static_cast<size_t>(i);
        const dtCrowdAgent* agent = crowd_->getAgent(static_cast<int>(i));
        const Vec3 position(agent->npos[0], agent->npos[1], agent->npos[2]);
        const float noticeable =
            std::clamp(glm::distance(position, destination) * 0.1f, 0.05f, 1.0f);
        if (planned_[index] && glm::distance(destination, *planned_[index]) <= noticeable) {
            return;
        }
        planned_[index] = destination;
        const float extents[3] = {2, 4, 2};
        dtPolyRef ref = 0;
        float nearest[3];
        query_->findNearestPoly(&destination.x, extents, &filter_, &ref, nearest);
        crowd_->requestMoveTarget(static_cast<int>(i), ref, nearest);
    }
    void engineFrame() { engine_.tick(kFrameTime); }
    void rawFrame() { crowd_->update(kFrameTime, nullptr); }

private:
    int64_t count_;
    engine::Engine engine_;
    std::vector<engine::NavMeshAgent*> agents_;
    std::unique_ptr<engine::NavMesh> rawMesh_;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
    const dtQueryFilter filter_;
    std::vector<std::optional<Vec3>> planned_;
};

void report(benchmark::State& state, const bench::SideBySide& measured) {
    bench::reportTimes(state, measured, "engine_ms", "raw_ms", 1e3);
    state.counters["allocs"] =
        bench::meanPerIteration(static_cast<double>(measured.engineAllocations));
    state.counters["raw_allocs"] =
        bench::meanPerIteration(static_cast<double>(measured.plainAllocations));
}

void walkAgainstRawCrowd(benchmark::State& state) {
    TwoCrowds crowds(state.range(0));
    for (int64_t i = 0; i < crowds.count(); ++i) {
        crowds.engineTarget(i, goal(i, crowds.count()));
        crowds.rawTarget(i, goal(i, crowds.count()));
    }
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        crowds.engineFrame();
        crowds.rawFrame();
    }
    report(state, bench::runSideBySide(
                      state, [&] { crowds.engineFrame(); }, [&] { crowds.rawFrame(); }));
}

void chaseAgainstRawCrowd(benchmark::State& state) {
    TwoCrowds crowds(state.range(0));
    int64_t frame = 0;
    const auto engineFrame = [&] {
        for (int64_t i = 0; i < crowds.count(); ++i) {
            crowds.engineTarget(i, quarry(i, crowds.count(), frame));
        }
        crowds.engineFrame();
    };
    const auto rawFrame = [&] {
        for (int64_t i = 0; i < crowds.count(); ++i) {
            crowds.rawTarget(i, quarry(i, crowds.count(), frame));
        }
        crowds.rawFrame();
    };
    for (; frame < kWarmUpFrames; ++frame) {
        engineFrame();
        rawFrame();
    }
    report(state, bench::runSideBySide(state, engineFrame, rawFrame, [&] { ++frame; }));
}

// Both cases run crowds of the same sizes for the same frames.
void crowdSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("agents")
        ->Arg(100)
        ->Arg(500)
        ->Arg(1000)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(kTimedFrames);
}

BENCHMARK(walkAgainstRawCrowd)->Apply(crowdSizes);
BENCHMARK(chaseAgainstRawCrowd)->Apply(crowdSizes);

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(
        argc, argv, {"--benchmark_repetitions=3", "--benchmark_report_aggregates_only=true"});
}
