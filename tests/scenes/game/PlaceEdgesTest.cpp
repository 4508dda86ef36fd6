#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "scenes/game/Places.h"
#include "tests/scenes/game/PlaySceneTest.h"

// A player who holds W walks into no fall he did not choose: from each
// place's teleport point, facing each of the four ways and the four
// between them, 20 seconds of walking end against a wall or a barrier (or
// slide along it into a corner), never over an edge.

namespace {

using engine::Vec3;

// The look pad turns the view an eighth of the way round for this many
// pixels.
constexpr float kEighthTurn = 75.0f;
constexpr float kWalkSeconds = 20.0f;
// A frame as long as the scene tests' longest: the walk is long, and the
// capsule mover sweeps each move, so it cannot pass through a wall.
constexpr float kWalkFrame = 0.05f;
// Below its floor by more than this, the character has gone over an edge.
constexpr float kBelowFloor = 0.3f;

struct Heading {
    const char* name;
    Vec3 forward;
};
constexpr float kDiagonal = 0.70710678f;
// In the order the look pad comes to them, turning right an eighth each.
constexpr std::array<Heading, 8> kHeadings{{
    {"ahead", {0.0f, 0.0f, 1.0f}},
    {"ahead right", {kDiagonal, 0.0f, kDiagonal}},
    {"right", {1.0f, 0.0f, 0.0f}},
    {"back right", {kDiagonal, 0.0f, -kDiagonal}},
    {"back", {0.0f, 0.0f, -1.0f}},
    {"back left", {-kDiagonal, 0.0f, -kDiagonal}},
    {"left", {-1.0f, 0.0f, 0.0f}},
    {"ahead left", {-kDiagonal, 0.0f, kDiagonal}},
}};

class PlaceEdgesTest : public testing_support::PlaySceneTest,
                       public testing::WithParamInterface<size_t> {
protected:
    void SetUp() override { OpenPlayScene(); }

    // Holds W for the walk and returns the lowest the character came. A
    // walk that goes over an edge ends there, so that the character lives
    // to be taken back for the next one.
    float LowestOnAWalk(float floor) {
        float lowest = PlayerPosition().y;
        engine().input().pressKey(engine::Key::W);
        const long frames = std::lround(kWalkSeconds / kWalkFrame);
        for (long frame = 0; frame < frames && lowest > floor - kBelowFloor; ++frame) {
            Step(1, kWalkFrame);
            lowest = std::min(lowest, PlayerPosition().y);
        }
        engine().input().releaseKey(engine::Key::W);
        // Let the key's axis come back to rest before the next trip.
        Simulate(0.5f);
        return lowest;
    }
};

TEST_P(PlaceEdgesTest, WalkingFromTheTeleportPointEachWayEndsOnTheFloor) {
    const scenes::Place& place = scenes::places()[GetParam()];
    const float floor = place.origin().y;
    for (const Heading& heading : kHeadings) {
        SCOPED_TRACE(heading.name);
        TestPanel("Place" + std::to_string(GetParam()));
        ASSERT_LT(glm::length(PlayerPosition() - place.spawn), 0.5f);
        ASSERT_GT(glm::dot(PlayerForward(), heading.forward), 0.999f);
        const float lowest = LowestOnAWalk(floor);
        const Vec3 end = PlayerPosition() - place.origin();
        EXPECT_GT(lowest, floor - kBelowFloor) << "went over an edge at (" << end.x << ", " << end.y
                                               << ", " << end.z << ") from the place's origin";
        EXPECT_TRUE(Player().activeSelf());
        EXPECT_FALSE(Shows("GameCanvas/DeathPopup"));
        Turn(kEighthTurn);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceEdgesTest,
                         testing::Values(size_t{0}, size_t{1}, size_t{2}, size_t{3}),
                         [](const testing::TestParamInfo<size_t>& place) {
                             return std::string(scenes::places()[place.param].objectName);
                         });

}  // namespace
