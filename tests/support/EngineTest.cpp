/*
 * Drives the engine by ticking it directly, so simulated time passes only inside Step, which
 * Simulate also uses.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>

namespace testing_support {

EngineTest::EngineTest() { RestartEngine(); }

EngineTest::~EngineTest() = default;

void EngineTest::Simulate(float seconds, float frameTime) {
    const long frames = std::max(1L, std::lround(seconds / frameTime));
    Step(static_cast<int>(frames), frameTime);
}

void EngineTest::Step(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) {
        engine_->tick(frameTime);
    }
}

void EngineTest::RestartEngine() {
    // The old engine is gone before its successor is built, so two engines never share the data
    // folder.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineOptions{.dataDirectory = dataDirectory_.path()});
}

}  // namespace testing_support
