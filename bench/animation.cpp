// One engine frame over 500 animated figures, each running a two-layer
// controller whose base layer cross-fades between a walk and a run and whose
// upper layer swings an attack: time per frame and heap allocations per
// frame once warm (the goal is none).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/Main.h"
#include "engine/anim/AnimationService.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::AnimationPose;
using engine::AnimatorConditionMode;
using engine::PoseCurve;

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kFigures = 500;
// Two seconds of frames: longer than the 90 frames between pace changes, so every figure has
// started at least one cross-fade before anything is counted.
constexpr int kWarmUpFrames = 120;

// The paths are relative to the figure and must match the objects animatedFrame creates; the pose
// names must match those in figureController.
void addPoses(engine::AnimationPoseLibrary& poses) {
    // Swings a limb evenly to both sides of zero. Phases of 0 and 0.5 set the two legs against
    // each other, each in step with the opposite arm.
    const auto limb = [](const char* path, float swing, float phase) {
        return engine::PoseChannel{.path = path,
                                   .curve = PoseCurve::Cycle,
                                   .rotationFrom = {-swing, 0, 0},
                                   .rotationTo = {swing, 0, 0},
                                   .phase = phase};
    };
    poses.add(
        AnimationPose("Walk", {limb("Body/LeftLeg", 20, 0), limb("Body/RightLeg", 20, 0.5f),
                               limb("Body/LeftArm", 15, 0.5f), limb("Body/RightArm", 15, 0)}));
    poses.add(AnimationPose("Run", {limb("Body/LeftLeg", 40, 0), limb("Body/RightLeg", 40, 0.5f),
                                    limb("Body/LeftArm", 30, 0.5f), limb("Body/RightArm", 30, 0)}));
    // Walk and Run move this arm too, so both layers have a pose for it during an attack.
    poses.add(AnimationPose("Attack", {{.path = "Body/RightArm",
                                        .curve = PoseCurve::Swing,
                                        .rotationFrom = {0, 0, 0},
                                        .rotationTo = {-120, 0, 0}}}));
}

// Builds the one controller that all figures share. Speed drives the base layer only, and is set
// to 0 or 1, well clear of the 0.5 threshold.
std::shared_ptr<engine::AnimatorController> figureController() {
    auto c = std::make_shared<engine::AnimatorController>("Figure");
    c->addFloat("Speed");
    const int base = c->addLayer("Base");
    c->addState(base, {.name = "Walk", .length = 1.0f, .pose = "Walk"});
    c->addState(base, {.name = "Run", .length = 0.6f, .pose = "Run"});
    c->addTransition(base, {.from = "Walk",
                            .to = "Run",
                            .conditions = {{"Speed", AnimatorConditionMode::Greater, 0.5f}},
                            .duration = 0.3f});
    c->addTransition(base, {.from = "Run",
                            .to = "Walk",
                            .conditions = {{"Speed", AnimatorConditionMode::Less, 0.5f}},
                            .duration = 0.3f});
    const int upper = c->addLayer("Upper");
    c->addState(upper, {.name = "Empty"});
    c->addState(upper, {.name = "Attack", .length = 0.8f, .pose = "Attack"});
    // Without conditions, exit times alone drive this layer, so it keeps alternating between Empty
    // and Attack whatever the speed.
    c->addTransition(upper, {.from = "Empty", .to = "Attack", .exitTime = 0.5f, .duration = 0.1f});
    c->addTransition(upper, {.from = "Attack", .to = "Empty", .exitTime = 1.0f, .duration = 0.1f});
    return c;
}

void animatedFrame(benchmark::State& state) {
    engine::Engine engine({.dataDirectory = std::filesystem::temp_directory_path()});
    addPoses(engine.animation().poses());
    const auto controller = figureController();
    std::vector<engine::Animator*> animators;
    // Six objects a figure, 3000 in all, with one animator on each root.
    for (int i = 0; i < kFigures; ++i) {
        engine::GameObject& figure = engine.world().createObject("Figure");
        engine::GameObject& body = engine.world().createObject("Body", &figure.transform());
        for (const char* limb : {"LeftLeg", "RightLeg", "LeftArm", "RightArm"}) {
            engine.world().createObject(limb, &body.transform());
        }
        animators.push_back(&figure.addComponent<engine::Animator>());
        animators.back()->setController(controller);
    }
    // Runs on from the warm-up into the timed loop, so the pace pattern continues without a jump.
    int frame = 0;
    const auto drive = [&] {
        // Every figure changes its pace now and then, at its own moment.
        for (int i = 0; i < kFigures; ++i) {
            // Integer division gives 90 frames at each pace: figure 0 turns to 1 at frame 90,
            // figure 30 already at frame 60. Five or six figures thus switch on any frame, and a
            // 0.3 s fade, 18 frames, ends well before the next switch.
            animators[static_cast<size_t>(i)]->setFloat("Speed",
                                                        ((frame + i) / 90) % 2 ? 1.0f : 0.0f);
        }
        engine.tick(kFrameTime);
        ++frame;
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        drive();
    }
    uint64_t allocations = 0;
    for (auto _ : state) {
        // The counter covers the whole process, so allocations of other threads during the frame
        // count as well.
        const uint64_t before = bench::allocations();
        drive();
        allocations += bench::allocations() - before;
    }
    // The total over all iterations; kAvgIterations divides it into a mean per frame.
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

BENCHMARK(animatedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The aggregates are taken over the repetitions, so the second flag needs the first to ask for
    // more than one.
    return bench::runBenchmarks(
        argc, argv, {"--benchmark_repetitions=3", "--benchmark_report_aggregates_only=true"});
}
