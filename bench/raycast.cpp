// 100,000 closest-hit ray casts through the engine against the same rays
// cast with Bullet's own btCollisionWorld::rayTest on the same world of 2,000
// boxes: the engine's cast (checks, layer mask, hit record) should cost at
// most 1.3 times the raw one and allocate nothing.
//
// Each iteration times the engine's batch and then the raw batch, so both
// see the same machine load and warm caches. The reported time is the
// engine's; the counters give both batches in milliseconds, their ratio,
// the hits of each batch (they must agree) and heap allocations per batch.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

#include "bench/SideBySide.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletAccess.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::Vec3;

constexpr int kBoxCount = 2'000;
constexpr int kRayCount = 100'000;
constexpr float kRayLength = 100.0f;
constexpr float kFieldSize = 200.0f;

struct Ray {
    Vec3 origin;
    Vec3 direction;
    btVector3 from;
    btVector3 to;
};

// Boxes of 1 to 5 m strewn over a 200 m square, 0 to 20 m up, and rays from
// random points towards random directions: about half of them hit.
void buildWorld(engine::Engine& engine, std::vector<Ray>& rays) {
    std::mt19937 random(17);
    std::uniform_real_distribution<float> across(-0.5f * kFieldSize, 0.5f * kFieldSize);
    std::uniform_real_distribution<float> height(0.0f, 20.0f);
    std::uniform_real_distribution<float> size(1.0f, 5.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < kBoxCount; ++i) {
        engine::GameObject& box = engine.world().createObject("Box");
        box.transform().setPosition(Vec3(across(random), height(random), across(random)));
        box.transform().setEulerAngles(Vec3(0.0f, 360.0f * unit(random), 0.0f));
        box.addComponent<engine::BoxCollider>(Vec3(size(random), size(random), size(random)));
    }
    rays.reserve(kRayCount);
    while (rays.size() < kRayCount) {
        const Vec3 direction(unit(random), 0.3f * unit(random), unit(random));
        if (glm::length(direction) < 0.1f) {
            continue;
        }
        const Vec3 origin(across(random), height(random), across(random));
        // As the engine makes it, so that both casts end at the same point.
        const Vec3 end = origin + direction / glm::length(direction) * kRayLength;
        rays.push_back({origin, direction, btVector3(origin.x, origin.y, origin.z),
                        btVector3(end.x, end.y, end.z)});
    }
}

void raycastAgainstBullet(benchmark::State& state) {
    engine::Engine engine({.dataDirectory = std::filesystem::temp_directory_path()});
    std::vector<Ray> rays;
    buildWorld(engine, rays);
    engine.tick(1.0f / 60.0f);
    engine::PhysicsWorld& physics = engine.physics();
    const btCollisionWorld& bullet = engine::bulletWorld(physics);

    uint64_t engineHits = 0;
    uint64_t rawHits = 0;
    const bench::SideBySide measured = bench::runSideBySide(
        state,
        [&] {
            for (const Ray& ray : rays) {
                const auto hit = physics.raycast(ray.origin, ray.direction, kRayLength);
                engineHits += hit.has_value();
                benchmark::DoNotOptimize(hit);
            }
        },
        [&] {
            for (const Ray& ray : rays) {
                btCollisionWorld::ClosestRayResultCallback result(ray.from, ray.to);
                bullet.rayTest(ray.from, ray.to, result);
                rawHits += result.hasHit();
                benchmark::DoNotOptimize(result.m_hitPointWorld);
            }
        });

    if (engineHits != rawHits) {
        state.SkipWithError("the engine and Bullet disagree on what the rays hit");
        return;
    }
    bench::reportTimes(state, measured, "engine_ms", "raw_ms", 1e3);
    state.counters["hits"] = bench::meanPerIteration(static_cast<double>(engineHits));
    state.counters["allocs"] =
        bench::meanPerIteration(static_cast<double>(measured.engineAllocations));
}

BENCHMARK(raycastAgainstBullet)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
