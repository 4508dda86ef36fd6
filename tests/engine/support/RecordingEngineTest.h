#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "tests/engine/support/RecordingComponent.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// The headless engine with one list that every RecordingComponent of the test
// writes its hooks to.
class RecordingEngineTest : public EngineTest {
protected:
    using Events = std::vector<std::string>;

    // Destroys the world while the list is still there to take its last hooks.
    void TearDown() override;

    RecordingComponent& Record(engine::GameObject& object, std::string label);
    // The hooks written since the last call.
    Events Take();
    // Frames of exactly one physics step each, so that a frame's hooks read plainly.
    void Frame(int frames = 1);

    Events events;
};

}  // namespace testing_support
