// One frame of a full play-screen interface at 1280 × 720: the frame's
// pointer routing (a finger dragging the move stick), its layout, and the
// draw list the renderer is handed, with a health label whose number changes
// every frame. Reports microseconds per frame and heap allocations per warm
// frame (the goal is none).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "bench/AllocationCounter.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::RectTransform;
using engine::Vec2;
using SteadyClock = std::chrono::steady_clock;

// A fixed step passed to every tick, so the simulated time per frame does not depend on how fast
// the machine runs the loop.
constexpr float kFrameTime = 1.0f / 60.0f;
// Lets storage grow to its working size before anything is counted. Five frames show each of the
// two health texts at least twice, so neither is new to the measured loop.
constexpr int kWarmUpFrames = 5;

// Anchors and pivot all sit at (0, 0), so a child is described by its lower-left corner, measured
// from the parent's, and by its plain size.
RectTransform& place(engine::World& world, const std::string& name, RectTransform& parent,
                     Vec2 lowerLeft, Vec2 size) {
    RectTransform& rect = RectTransform::create(world, name, &parent);
    rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.setPivot({0.0f, 0.0f});
    rect.setAnchoredPosition(lowerLeft);
    rect.setSizeDelta(size);
    return rect;
}

// Every label gets the same 300 by 60 box whatever its text. The component is returned so that a
// caller can set a font size or keep a pointer to it.
engine::Text& label(engine::World& world, RectTransform& parent, Vec2 lowerLeft,
                    const std::string& text) {
    auto& label = place(world, "Text", parent, lowerLeft, {300.0f, 60.0f})
                      .gameObject()
                      .addComponent<engine::Text>();
    label.setText(text);
    return label;
}

// About what the play screen shows: a button bar, weapon buttons with icons
// and names, health and ammunition labels, a gauge, a slider, the stick and
// a tip panel with a long Chinese text.
struct PlayScreen {
    // Points at a component that belongs to its game object in the world, so it may be used only
    // while that world lives.
    engine::Text* health = nullptr;

    explicit PlayScreen(engine::World& world) {
        RectTransform& canvas = RectTransform::create(world, "Canvas");
        canvas.gameObject().addComponent<engine::Canvas>();
        // The buttons step by 60 units and are 56 wide, which leaves gaps of 4; the last one
        // starts at 40 + 60 times 29 = 1780. Each has an icon as a child, so the bar alone makes
        // 60 images.
        for (int i = 0; i < 30; ++i) {
            RectTransform& button =
                place(world, "Button", canvas, {40.0f + 60.0f * i, 960.0f}, {56.0f, 56.0f});
            button.gameObject().addComponent<engine::Image>();
            button.gameObject().addComponent<engine::Button>();
            // An icon of 40 inset by 8 is centred in its button, as 8 + 40 + 8 = 56.
            place(world, "Icon", button, {8.0f, 8.0f}, {40.0f, 40.0f})
                .gameObject()
                .addComponent<engine::Image>()
                .setColor({0.2f, 0.6f, 1.0f, 1.0f});
        }
        for (int i = 0; i < 8; ++i) {
            label(world, canvas, {1500.0f, 100.0f + 70.0f * i},
                  "主武器 Main gun " + std::to_string(i));
        }
        health = &label(world, canvas, {40.0f, 880.0f}, "100");
        auto& gauge = place(world, "Gauge", canvas, {1700.0f, 700.0f}, {120.0f, 120.0f})
                          .gameObject()
                          .addComponent<engine::Image>();
        gauge.setType(engine::Image::Type::Filled);
        gauge.setFillMethod(engine::Image::FillMethod::Radial360);
        gauge.setFillAmount(0.6f);
        RectTransform& slider = place(world, "Slider", canvas, {700.0f, 40.0f}, {500.0f, 30.0f});
        slider.gameObject().addComponent<engine::Image>();
        slider.gameObject().addComponent<engine::Slider>().setValue(0.4f);
        RectTransform& stick = place(world, "Joystick", canvas, {100.0f, 100.0f}, {300.0f, 300.0f});
        stick.gameObject().addComponent<engine::Image>();
        auto& joystick = stick.gameObject().addComponent<engine::Joystick>();
        RectTransform& knob = RectTransform::create(world, "Handle", &stick);
        knob.setSizeDelta({120.0f, 120.0f});
        knob.gameObject().addComponent<engine::Image>();
        joystick.setHandle(&knob);
        RectTransform& tip = place(world, "Tip", canvas, {600.0f, 400.0f}, {700.0f, 200.0f});
        tip.gameObject().addComponent<engine::Image>().setColor({0.0f, 0.0f, 0.0f, 0.6f});
        label(world, tip, {20.0f, 20.0f}, "探索更多的区域，尽情打造属于你的沙盒世界吧")
            .setFontSize(36);
    }
};

void interfaceFrame(benchmark::State& state) {
    engine::Engine engine({.dataDirectory = std::filesystem::temp_directory_path()});
    engine.setScreenSize({1280.0f, 720.0f});
    PlayScreen screen(engine.world());
    engine::UiDrawList list;
    engine::Input& input = engine.input();
    using Phase = engine::PointerInput::Phase;
    // The finger goes down once, before the first frame, and is not lifted, so the moves of all
    // frames belong to one unbroken drag. This point is also the centre of the circle the finger
    // then follows.
    input.feedPointer({0, Phase::Down, {170.0f, 170.0f}});

    int64_t frame = 0;
    const auto runFrame = [&] {
        // Circles the finger over the stick and changes the health number.
        const float angle = static_cast<float>(frame % 60) * 0.1047f;
        // The factor 0.1047 is about a sixtieth of a full turn in radians, so one circle takes 60
        // frames: frame 15 has an angle near 1.57 and puts the finger at about (170, 230).
        input.feedPointer(
            {0, Phase::Move, {170.0f + 60.0f * std::cos(angle), 170.0f + 60.0f * std::sin(angle)}});
        screen.health->setText(frame % 2 == 0 ? "87.5" : "100");
        engine.tick(kFrameTime);
        engine.ui().paint(engine.screenSize(), list);
        ++frame;
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        runFrame();
    }

    double seconds = 0.0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        // The allocation counter is read outside the clocked span at both ends, so reading it adds
        // nothing to frame_us. The library's own time column covers the whole loop body instead.
        const uint64_t before = bench::allocations();
        const auto start = SteadyClock::now();
        runFrame();
        seconds += std::chrono::duration<double>(SteadyClock::now() - start).count();
        allocations += bench::allocations() - before;
        benchmark::DoNotOptimize(list.vertices.data());
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["frame_us"] = seconds / iterations * 1e6;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;
    // The last two counters describe only the last frame painted; they are not averages.
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.counters["draw_runs"] = static_cast<double>(list.commands.size());
}

BENCHMARK(interfaceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// Expands to main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
