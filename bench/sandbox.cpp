// A fight of placed units: half allies, half enemies, placed through the
// sandbox manager in two blocks facing each other on an open floor, every
// one a melee soldier with a body, a trigger volume, an animator and an
// agent, as the play scene's templates are. After the fight has started and
// the sides have met, each iteration times one engine frame: the units'
// logic, the crowd that walks them, the physics with their trigger volumes
// and their animators. Nobody dies (the health is out of reach), so every
// frame holds all the units. The counters give the milliseconds per frame
// and the heap allocations (new and malloc) per frame, which the units'
// logic must not add to.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/Main.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/nav/NavInputGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "game/core/DataMgr.h"
#include "game/core/PoolMgr.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
// Long enough for the two blocks to meet and settle into melee.
constexpr float kMeetSeconds = 8.0f;
constexpr float kFloorHalfSize = 100.0f;
constexpr float kSpacing = 1.5f;

// The unit's animation triggers on one looping state: the animators run
// and take the triggers; what a figure shows is not measured here.
std::shared_ptr<const engine::AnimatorController> SoldierController() {
    auto controller = std::make_shared<engine::AnimatorController>("Soldier");
    controller->addState(controller->addLayer("Base"), engine::AnimatorState{.name = "Idle"});
    for (const char* trigger : {"Idle", "Run", "Fight", "Death", "attack0"}) {
        controller->addTrigger(trigger);
    }
    return controller;
}

engine::Template Soldier(std::string name, game::ITEM_TYPE type, const char* tag) {
    auto controller = SoldierController();
    return engine::Template(std::move(name), [type, tag, controller](engine::GameObject& root) {
        root.setTag(tag);
        root.addComponent<engine::BoxCollider>();
        root.addComponent<engine::Rigidbody>().setKinematic(true);
        root.addComponent<engine::BoxCollider>(engine::Vec3(1.6f)).setTrigger(true);
        root.addComponent<engine::Animator>().setController(controller);
        root.addComponent<engine::NavMeshAgent>().setStoppingDistance(1.2f);
        auto& unit = root.addComponent<game::SandboxItem>();
        unit.type = type;
        unit.attack = game::ATTACK_TYPE::MELEE;
        unit.movable = true;
        unit.health = 1.0e9f;
    });
}

// A block of `count` units of the picker's choice, `columns` wide, its
// near edge at x = `front` and growing away from the middle.
void PlaceBlock(game::SandboxMgr& manager, game::ITEM_TYPE type, int count, float front) {
    game::DataMgr::ItemType = type;
    game::DataMgr::ItemIndex = 0;
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const float away = front < 0.0f ? -1.0f : 1.0f;
    for (int i = 0; i < count; ++i) {
        const float x = front + away * kSpacing * static_cast<float>(i / columns);
        const float z = kSpacing * (static_cast<float>(i % columns) - 0.5f * columns);
        manager.Create({x, 0.0f, z});
    }
}

void fight(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("bench-sandbox-" + std::to_string(getpid()));
    engine::Log::setQuiet(true);
    {
        engine::Engine engine({.dataDirectory = data});
        engine::World& world = engine.world();
        game::PoolMgr::Instance().Reset(world);
        world.createObject("DataMgr").addComponent<game::DataMgr>();
        // Far out of the way: the allies are the enemies' targets.
        engine::GameObject& player = world.createObject("Character");
        player.setTag("Player");
        player.transform().setPosition({0.0f, 0.0f, kFloorHalfSize - 5.0f});
        player.addComponent<game::Character>();
        engine::GameObject& sandbox = world.createObject("SandboxMgr");
        auto& manager = sandbox.addComponent<game::SandboxMgr>();
        manager.video = &world.createObject("Video");
        manager.allies = {Soldier("Ally", game::ITEM_TYPE::ALLIES, "Allies")};
        manager.enemies = {Soldier("Enemy", game::ITEM_TYPE::ENEMIES, "Enemy")};

        engine::NavInputGeometry geometry;
        geometry.addBox({0.0f, -0.25f, 0.0f}, {kFloorHalfSize, 0.25f, kFloorHalfSize});
        engine.navigation().setNavMesh(engine::NavMesh::build(geometry));
        engine.tick(kFrameTime);

        PlaceBlock(manager, game::ITEM_TYPE::ALLIES, units / 2, -5.0f);
        PlaceBlock(manager, game::ITEM_TYPE::ENEMIES, units - units / 2, 5.0f);
        manager.Fight();
        for (float t = 0.0f; t < kMeetSeconds; t += kFrameTime) {
            engine.tick(kFrameTime);
        }

        const uint64_t allocationsBefore = bench::allocations();
        int64_t frames = 0;
        for (auto _ : state) {
            const auto begin = std::chrono::steady_clock::now();
            engine.tick(kFrameTime);
            const auto end = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
            ++frames;
        }
        const double perFrame = 1.0 / static_cast<double>(frames);
        state.counters["allocs_per_frame"] =
            static_cast<double>(bench::allocations() - allocationsBefore) * perFrame;
        state.counters["fighting"] = static_cast<double>(manager.movableItems.size());
    }
    engine::Log::setQuiet(false);
    std::filesystem::remove_all(data);
}

BENCHMARK(fight)
    ->ArgName("units")
    ->Arg(200)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(
        argc, argv, {"--benchmark_repetitions=3", "--benchmark_report_aggregates_only=true"});
}
