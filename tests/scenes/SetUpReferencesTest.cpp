#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "scenes/GameScenes.h"
#include "tests/support/SceneTest.h"

namespace {

// Each real scene, opened as a launch in it opens it: every component it
// builds finds what it requires of the set-up.
class SetUpReferencesTest : public testing_support::SceneTest,
                            public ::testing::WithParamInterface<const char*> {
protected:
    // The set-up faults logged: a required field not set, a required manager
    // missing from the scene.
    std::vector<std::string> Faults() const {
        std::vector<std::string> faults;
        for (const engine::LogCapture::Line& line : log.lines()) {
            const bool fault = line.text.find(": the field ") != std::string::npos ||
                               line.text.find(" in the scene") != std::string::npos;
            if (line.level == engine::LogLevel::Error && fault) {
                faults.push_back(line.text);
            }
        }
        return faults;
    }
};

TEST_P(SetUpReferencesTest, NothingASceneBuildsMissesWhatItRequires) {
    engine().store().setInt("Guide", 1);
    scenes::registerScenes(scenes());
    scenes::startGame(scenes(), world(), scenes().buildIndexOf(GetParam()));
    Step(30);
    EXPECT_EQ(Faults(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EachScene, SetUpReferencesTest,
                         ::testing::Values("Health", "Main", "Loading", "Game"));

}  // namespace
