#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "tests/engine/render/RenderTest.h"

namespace testing_support {
namespace {

// The process's resident memory in kB (VmRSS).
long residentMemoryKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

using OffscreenFramesTest = RenderTest;

// Nothing shows an offscreen frame, so nothing makes the software rasteriser
// finish one; unless the window waits for each, every frame stays queued.
//
// The frames are drawn twice: first each one finished by the test itself,
// so that nothing can queue and the memory settles where frames cost what
// they cost, then through the window's swap alone. A queued frame at this
// size holds about its own pixels (85 kB measured, its pixels being 75 kB),
// and a queue that nobody drains keeps about a thousand of them (75 to 89 MB
// measured); the swap may add no more than a hundred frames' pixels.
//
// The memory is the resident size at its low: the sanitizer's allocator
// fills its quarantine over the first 1,300 frames and then saws up and
// down by 16 MB every thousand frames, so the peak (VmHWM) creeps up with
// each tooth and a single sample lands wherever the machine's load puts it,
// while the least of the samples over the last thousand frames of a run
// stays within a megabyte.
TEST_F(OffscreenFramesTest, ManyFramesHoldNoMoreMemoryThanAFew) {
    constexpr int kFrames = 3000;
    constexpr int kSettledFrames = 1000;
    constexpr int kSampleEvery = 50;
    constexpr long kQueuedFramesAllowed = 100;
    AddCamera(engine::Vec3(0.0f), FromRgb(0, 0, 0)).background =
        engine::Camera::Background::Starfield;
    // Draws kFrames frames, each ended by `endFrame`; the least resident
    // memory over the last kSettledFrames.
    auto settledMemoryKb = [&](const std::function<void()>& endFrame) {
        long least = -1;
        for (int frame = 1; frame <= kFrames; ++frame) {
            Step();
            endFrame();
            if (frame > kFrames - kSettledFrames && frame % kSampleEvery == 0) {
                const long sample = residentMemoryKb();
                least = least < 0 ? sample : std::min(least, sample);
            }
        }
        return least;
    };
    const long finished = settledMemoryKb([&] {
        glFinish();
        window_->swap();
    });
    const long swapped = settledMemoryKb([&] { window_->swap(); });
    ASSERT_GT(finished, 0);
    const long frameKb = long{kSize.x} * kSize.y * 4 / 1024;
    EXPECT_LT(swapped - finished, kQueuedFramesAllowed * frameKb)
        << "settled kB with each frame finished: " << finished
        << ", through the swap alone: " << swapped;
}

}  // namespace
}  // namespace testing_support
