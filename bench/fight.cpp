// A fight on the plaza of the real play scene "Game", and the same fight
// written straight on Bullet and Detour (raw/RawFight.h), to hold the game
// against. Both field units of the scene's first ally and enemy templates,
// half on each side, in the two blocks of FightLayout.h, nobody dying, with
// 300 bullets of the main gun rising over them; both start timing once the
// sides have met.
//
// - fight/units:N: the game's sandbox manager places the units and starts
//   the fight (PlayFight.h); each iteration times one engine frame,
//   headless: fixed steps with their physics, the frame hooks, the crowd
//   that walks the units and their animators; nothing is drawn.
// - raw_fight/units:N: one frame of the raw fight, on the game's own
//   navigation mesh, with units read off ones the game placed.
//
// Goals (each process on a core of its own, the two side by side): 1,000
// units at most 1.3 times the raw fight's (median); 1,000 at most 2.1 times
// 500; the 99th percentile at most 1.3 times the median; at most 10 pairs
// overlapping at 1,000 units; strikes within 10 % of the raw fight's; no
// heap allocation in a warm frame. The counters give the median and the
// 99th percentile in milliseconds, the allocations (new and malloc) per
// frame, the units and bullets the frames held, the units attacking and
// moving at the end, the blows struck a second of game time (`strikes`),
// and the pairs of units overlapping by more than a tenth of their radius
// at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/FightLayout.h"
#include "bench/FrameTimes.h"
#include "bench/GameSamples.h"
#include "bench/Main.h"
#include "bench/PlayFight.h"
#include "bench/raw/RawFight.h"
#include "engine/core/Log.h"
#include "engine/nav/WalkableSurface.h"

namespace {

namespace layout = bench::fight_layout;

constexpr int kBullets = 300;
constexpr int kTimedFrames = 300;
// On the plaza behind the spawn point, clear of its crates and pillars.
const engine::Vec3 kFightCentre{0.0f, 0.0f, -14.0f};

// Times every iteration's `frame()`; after it, untimed, `strikes()` counts
// the frame's blows. Sets the frame-time counters and `strikes`.
template <class Frame, class Strikes>
void timeFrames(benchmark::State& state, Frame&& frame, Strikes&& strikes) {
    std::vector<double> frameSeconds;
    frameSeconds.reserve(kTimedFrames);
    int64_t struck = 0;
    const uint64_t allocationsBefore = bench::allocations();
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        frame();
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - begin).count();
        state.SetIterationTime(seconds);
        frameSeconds.push_back(seconds);
        struck += strikes();
    }
    bench::countFrameTimes(state, frameSeconds, bench::allocations() - allocationsBefore);
    state.counters["strikes"] = static_cast<double>(struck) /
                                (static_cast<double>(frameSeconds.size()) * layout::kFrameTime);
}

void fight(benchmark::State& state) {
    engine::Log::setQuiet(true);
    {
        bench::PlayFight play;
        engine::Engine& engine = play.makeEngine();
        if (!play.open()) {
            state.SkipWithError("the play scene did not open with its navigation mesh");
            return;
        }
        play.launchBullets(kBullets, kFightCentre);
        play.stageFight(static_cast<int>(state.range(0)), kFightCentre);
        timeFrames(
            state, [&] { engine.tick(layout::kFrameTime); },
            [&] { return play.strikesSinceLastLook(); });
        state.counters["fighting"] = play.fighting();
        state.counters["bullets"] = play.bulletsInFlight();
        state.counters["attacking"] = play.unitsIn(game::ITEM_STATE::ATTACK);
        state.counters["moving"] = play.unitsIn(game::ITEM_STATE::MOVE);
        state.counters["overlapping"] = play.overlappingPairs();
    }
    engine::Log::setQuiet(false);
}

void raw_fight(benchmark::State& state) {
    engine::Log::setQuiet(true);
    {
        bench::PlayFight play;
        play.makeEngine();
        if (!play.open()) {
            state.SkipWithError("the play scene did not open with its navigation mesh");
            return;
        }
        const auto ally = bench::sampleUnit(play, game::ITEM_TYPE::ALLIES);
        const auto enemy = bench::sampleUnit(play, game::ITEM_TYPE::ENEMIES);
        const auto bulletRadius = bench::bulletRadius(play);
        if (!ally || !enemy || !bulletRadius) {
            state.SkipWithError(
                "the first ally and enemy need an agent, a box and a contact "
                "sensor, and the main gun's bullet a ball");
            return;
        }
        bench::raw::RawFight fight(play.engine().navigation().navMesh()->detour(),
                                   engine::WalkableSurface::gather(play.engine().world()));
        const engine::Vec3 centre = bench::PlayFight::origin() + kFightCentre;
        fight.launchBullets(layout::bulletPlaces(kBullets, centre),
                            {0.0f, layout::kBulletSpeed, 0.0f}, *bulletRadius,
                            layout::kBulletRange);
        const int units = static_cast<int>(state.range(0));
        fight.stageFight(layout::blockPlaces(units / 2, centre, -1.0f), ally->kind,
                         layout::blockPlaces(units - units / 2, centre, 1.0f), enemy->kind,
                         ally->yaw);
        timeFrames(
            state, [&] { fight.frame(layout::kFrameTime); },
            [&] { return fight.strikesSinceLastLook(); });
        state.counters["fighting"] = fight.fighting();
        state.counters["bullets"] = fight.bulletsInFlight();
        state.counters["attacking"] = fight.unitsAttacking();
        state.counters["moving"] = fight.unitsMoving();
        state.counters["overlapping"] = fight.overlappingPairs();
    }
    engine::Log::setQuiet(false);
}

void fightSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("units")
        ->Arg(100)
        ->Arg(500)
        ->Arg(1000)
        ->Arg(2000)
        ->Arg(4000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(kTimedFrames)
        ->UseManualTime();
}

BENCHMARK(fight)->Apply(fightSizes);
BENCHMARK(raw_fight)->Apply(fightSizes);

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, {});
}
