/*
 * Ties engine tests to one hook list: components added through Record append to it, and Take hands
 * its contents over and leaves it empty for the next check.
 */
#include "tests/engine/support/RecordingEngineTest.h"

#include <utility>

#include "engine/time/Clock.h"

namespace testing_support {

void RecordingEngineTest::TearDown() {
    world().destroyAll();
}

RecordingComponent& RecordingEngineTest::Record(engine::GameObject& object, std::string label) {
    return object.addComponent<RecordingComponent>(events, std::move(label));
}

RecordingEngineTest::Events RecordingEngineTest::Take() {
    return std::exchange(events, {});
}

void RecordingEngineTest::Frame(int frames) {
    Step(frames, engine::Clock::kFixedStep);
}

}  // namespace testing_support
