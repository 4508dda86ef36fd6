#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TemporaryDirectory.h"

namespace testing_support {

// A headless engine on a fresh data folder, with the log captured, driven
// frame by frame with a chosen frame time.
class EngineTest : public ::testing::Test {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

protected:
    EngineTest();
    ~EngineTest() override;

    engine::Engine& engine() { return *engine_; }
    engine::World& world() { return engine_->world(); }
    engine::SceneManager& scenes() { return engine_->scenes(); }
    const std::filesystem::path& dataDirectory() const { return dataDirectory_.path(); }

    // Runs as many frames of `frameTime` as make up `seconds` (at least one).
    void Simulate(float seconds, float frameTime = kFrameTime);
    void Step(int frames = 1, float frameTime = kFrameTime);
    // A new engine on the same data folder, as after a restart of the game.
    void RestartEngine();

    engine::LogCapture log;

private:
    TemporaryDirectory dataDirectory_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
