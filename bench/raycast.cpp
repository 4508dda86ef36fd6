// 100,000 closest-hit ray casts through the engine against the same rays
// cast with Bullet's own btCollisionWorld::rayTest on the same world: 2,000
// standing boxes and 200 boxes on rigid bodies that fly through them. The
// engine's cast (checks, layer mask, hit record) should cost at most 1.3
// times the raw one and allocate nothing of its own.
//
// Each iteration times the engine's batch and then the raw batch, so both
// see the same machine load and warm caches, then (untimed) checks that
// every ray hit the same box at the same distance both ways and steps the
// world, so that the bodies move. The reported time is the engine's; the
// counters give both batches in milliseconds, their ratio, the hits of a
// batch and heap allocations (new and malloc) per batch of each side. Bullet's
// broadphase grows a stack of its own on the first cast that needs a deeper
// one; the engine's side runs first, so that allocation lands on it.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

#include "bench/Main.h"
#include "bench/SideBySide.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletAccess.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::Vec3;

constexpr int kBoxCount = 2'000;
constexpr int kBodyCount = 200;
constexpr int kRayCount = 100'000;
constexpr float kRayLength = 100.0f;
constexpr float kFieldSize = 200.0f;
constexpr float kFrameTime = 1.0f / 60.0f;
// Apart by less than this, two answers are the same: the engine's distance
// is Bullet's hit fraction times the ray's length.
constexpr float kSameDistance = 1e-3f;
constexpr float kSamePlace = 1e-3f;

struct Ray {
    Vec3 origin;
    Vec3 direction;
    btVector3 from;
    btVector3 to;
};

// What one ray hit: the box, told apart by where it stands (every box has a
// place of its own), and how far along the ray.
struct Answer {
    bool hit = false;
    Vec3 boxPosition{0.0f};
    float distance = 0.0f;

    bool sameAs(const Answer& other) const {
        return hit == other.hit &&
               (!hit || (glm::distance(boxPosition, other.boxPosition) < kSamePlace &&
                         std::abs(distance - other.distance) < kSameDistance));
    }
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
    std::uniform_real_distribution<float> speed(-8.0f, 8.0f);
    for (int i = 0; i < kBodyCount; ++i) {
        engine::GameObject& box = engine.world().createObject("Flying box");
        box.transform().setPosition(Vec3(across(random), height(random), across(random)));
        box.addComponent<engine::BoxCollider>(Vec3(size(random), size(random), size(random)));
        auto& body = box.addComponent<engine::Rigidbody>();
        body.setUseGravity(false);
        body.setVelocity(Vec3(speed(random), 0.2f * speed(random), speed(random)));
        body.setAngularVelocity(Vec3(0.0f, 0.1f * speed(random), 0.0f));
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
    engine.tick(kFrameTime);
    engine::PhysicsWorld& physics = engine.physics();
    const btCollisionWorld& bullet = engine::bulletWorld(physics);

    std::vector<Answer> engineAnswers(rays.size());
    std::vector<Answer> rawAnswers(rays.size());
    uint64_t hits = 0;
    bool agree = true;
    const bench::SideBySide measured = bench::runSideBySide(
        state,
        [&] {
            for (size_t i = 0; i < rays.size(); ++i) {
                const auto hit = physics.raycast(rays[i].origin, rays[i].direction, kRayLength);
                engineAnswers[i] =
                    hit ? Answer{true, hit->collider->transform().position(), hit->distance}
                        : Answer{};
            }
        },
        [&] {
            for (size_t i = 0; i < rays.size(); ++i) {
                const Ray& ray = rays[i];
                btCollisionWorld::ClosestRayResultCallback result(ray.from, ray.to);
                bullet.rayTest(ray.from, ray.to, result);
                if (result.hasHit()) {
                    const btVector3& at = result.m_collisionObject->getWorldTransform().getOrigin();
                    rawAnswers[i] = {true, Vec3(at.x(), at.y(), at.z()),
                                     result.m_closestHitFraction * kRayLength};
                } else {
                    rawAnswers[i] = {};
                }
            }
        },
        [&] {
            for (size_t i = 0; i < rays.size(); ++i) {
                agree = agree && engineAnswers[i].sameAs(rawAnswers[i]);
                hits += engineAnswers[i].hit;
            }
            engine.tick(kFrameTime);
        });

    if (!agree) {
        state.SkipWithError("the engine and Bullet disagree on what a ray hit or how far away");
        return;
    }
    bench::reportTimes(state, measured, "engine_ms", "raw_ms", 1e3);
    state.counters["hits"] = bench::meanPerIteration(static_cast<double>(hits));
    state.counters["allocs"] =
        bench::meanPerIteration(static_cast<double>(measured.engineAllocations));
    state.counters["raw_allocs"] =
        bench::meanPerIteration(static_cast<double>(measured.plainAllocations));
}

BENCHMARK(raycastAgainstBullet)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(
        argc, argv, {"--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"});
}
