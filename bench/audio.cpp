// The sound's costs: synthesising every clip of the game at start-up (goal:
// well under 100 ms), and mixing one frame's worth (800 frames at 60 Hz) of
// 32 voices with a one-shot each, which must allocate nothing once warm.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/runtime/Engine.h"
#include "game/services/SoundBank.h"

namespace {

constexpr size_t kFrameFrames = 800;
constexpr int kVoices = 32;

void synthesiseEveryClip(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::SoundBank::Synthesise());
    }
}
BENCHMARK(synthesiseEveryClip)->Unit(benchmark::kMillisecond);

void mixOneFrame(benchmark::State& state) {
    engine::Engine engine({.dataDirectory = std::filesystem::temp_directory_path()});
    const game::SoundBank& bank = game::SoundBank::Instance();
    const auto entries = bank.entries();
    for (int i = 0; i < kVoices; ++i) {
        auto& player = engine.world().createObject("Voice").addComponent<engine::SoundPlayer>();
        player.setClip(entries[static_cast<size_t>(i) % entries.size()].clip);
        player.setLoop(true);
        player.setVolume(0.5f);
        player.play();
    }
    std::vector<float> block(kFrameFrames * engine::Mixer::kChannels);
    engine::Mixer& mixer = engine.audio().mixer();
    std::vector<engine::SoundPlayer*> players;
    for (engine::GameObject* root : engine.world().roots()) {
        players.push_back(root->getComponent<engine::SoundPlayer>());
    }
    const auto frame = [&] {
        for (engine::SoundPlayer* player : players) {
            player->playOneShot(bank.click, 0.5f);
        }
        mixer.render(block);
    };
    // Warm: every player's list of one-shots has grown to its steady size.
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = bench::allocations();
        frame();
        allocations += bench::allocations() - before;
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["allocations/frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(mixOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
