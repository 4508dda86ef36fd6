#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/AnimationPoseLibrary.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/ModelFile.h"
#include "engine/resource/Resources.h"
#include "looks/FigureLooks.h"
#include "scenes/game/FigureAnimations.h"

namespace {

using engine::AnimatorController;
using engine::ModelClip;
using engine::ModelRead;

// The clips the states of `controller` ask for.
std::vector<std::string> clipsAskedFor(const AnimatorController& controller) {
    std::vector<std::string> clips;
    for (const AnimatorController::Layer& layer : controller.layers()) {
        for (const engine::AnimatorState& state : layer.states) {
            if (!state.pose.empty()) {
                clips.push_back(state.pose);
            }
        }
    }
    return clips;
}

ModelRead readFigure(const std::string& name) {
    const auto file = engine::Resources::find("Models/Figures/" + name, ".glb");
    if (!file) {
        return {std::nullopt, "Models/Figures/" + name + " is not among the assets"};
    }
    return engine::readModel(*file);
}

// Whether `clip` calls `operation` at `share` of its length.
bool callsAt(const ModelClip& clip, const char* operation, float share) {
    for (const ModelClip::Event& event : clip.events) {
        if (event.operation == operation && std::abs(event.time - share * clip.seconds) < 1e-3f) {
            return true;
        }
    }
    return false;
}

// Every unit's figure holds every clip the units' controller plays.
TEST(FigureModelsTest, EveryUnitFigureHasTheUnitsClips) {
    engine::AnimationPoseLibrary poses;
    const std::vector<std::string> asked = clipsAskedFor(*scenes::makeUnitController(poses));
    ASSERT_FALSE(asked.empty());
    for (const char* unit :
         {"EnemyTrooper", "EnemyBrute", "EnemyGunner", "AllyGuard", "AllyStriker", "AllyMech"}) {
        const ModelRead read = readFigure(unit);
        ASSERT_TRUE(read.model) << read.error;
        for (const std::string& clip : asked) {
            const ModelClip* found = read.model->findClip(clip);
            ASSERT_TRUE(found) << unit << " lacks " << clip;
            EXPECT_FALSE(found->tracks.empty()) << unit << " " << clip;
        }
    }
}

// The character's figure holds every clip of every grip's controller, and
// the holster and reload clips call the character at the times the weapon
// change and the reload wait for: the holster at its end, the new magazine
// at three fifths of the reload and the reload's end at its end.
TEST(FigureModelsTest, TheCharacterHasEveryGripsClipsWithTheirEvents) {
    const ModelRead read = readFigure("Character");
    ASSERT_TRUE(read.model) << read.error;
    engine::AnimationPoseLibrary poses;
    for (const looks::Grip& grip : looks::kGrips) {
        SCOPED_TRACE(grip.name);
        for (const std::string& clip :
             clipsAskedFor(*scenes::makePlayerController(poses, grip.name))) {
            EXPECT_TRUE(read.model->findClip(clip)) << clip;
        }
        const std::string name(grip.name);
        const ModelClip* holster = read.model->findClip("Holster." + name);
        const ModelClip* reload = read.model->findClip("Reload." + name);
        ASSERT_TRUE(holster && reload);
        EXPECT_TRUE(callsAt(*holster, "OnAnimationEndedHolster", 1.0f));
        EXPECT_TRUE(callsAt(*reload, "OnSetActiveMagazine", 0.6f));
        EXPECT_TRUE(callsAt(*reload, "OnAnimationEndedReload", 1.0f));
        EXPECT_EQ(reload->events.size(), 2u);
    }
}

}  // namespace
