#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/render/Camera.h"
#include "tests/engine/render/RenderTest.h"

namespace testing_support {
namespace {

// The process's peak resident memory in kB (VmHWM).
long peakMemoryKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

using OffscreenFramesTest = RenderTest;

// Nothing shows an offscreen frame, so nothing makes the software rasteriser
// finish one; unless the window waits for each, every frame stays queued.
TEST_F(OffscreenFramesTest, ManyFramesHoldNoMoreMemoryThanAFew) {
    AddCamera(engine::Vec3(0.0f), FromRgb(0, 0, 0)).background =
        engine::Camera::Background::Starfield;
    auto drawFrames = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            window_->swap();
        }
    };
    drawFrames(1000);
    const long afterAFew = peakMemoryKb();
    drawFrames(9000);
    const long afterMany = peakMemoryKb();
    ASSERT_GT(afterAFew, 0);
    EXPECT_LT(afterMany - afterAFew, 16 * 1024)
        << "peak kB after 1,000 frames: " << afterAFew << ", after 10,000: " << afterMany;
}

}  // namespace
}  // namespace testing_support
