#include <gtest/gtest.h>

#include <array>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "scenes/game/Places.h"
#include "scenes/game/WorldBuilder.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vec3;
using scenes::Piece;
using scenes::PieceKind;

// A place of a ramp rising towards +X (turned 90 degrees), stairs rising
// towards +Z and a piece with no size, at some height in the world.
const std::array kPieces{
    Piece{.kind = PieceKind::Ramp,
          .position = {0, 0, 0},
          .size = {4, 2, 8},
          .yaw = 90,
          .tag = scenes::kConcreteTag},
    Piece{.kind = PieceKind::Steps,
          .position = {0, 0, 20},
          .size = {4, 1, 4},
          .tag = scenes::kConcreteTag,
          .layer = scenes::kRaisedLayer},
    Piece{.kind = PieceKind::Crate, .position = {0, 0, -20}, .size = {2, 0, 2}},
};
const scenes::Place kTestPlace{.name = "test",
                               .objectName = "TestPlace",
                               .spawn = {100, 50.5f, 100},
                               .pieces = kPieces,
                               .pickupSpots = {}};

class PieceBuildersTest : public testing_support::EngineTest {
protected:
    // Height of the ground at (x, z) of the place, or a value far below
    // when there is none.
    float GroundHeight(float x, float z) {
        const Vec3 above = kTestPlace.origin() + Vec3(x, 10.0f, z);
        const auto hit = engine().physics().raycast(above, {0, -1, 0}, 20.0f);
        return hit ? hit->point.y - kTestPlace.origin().y : -100.0f;
    }
};

// The ramp's top runs straight from the ground at its low end to its full
// height at its high end; each stair stands a step higher than the last.
TEST_F(PieceBuildersTest, RampsRiseEvenlyAndStairsStepUp) {
    scenes::buildPlace(world(), kTestPlace);
    Step();
    const struct {
        float x;
        float z;
        float height;
    } ground[] = {
        // The ramp, along +X after its turn.
        {-3, 0, 0.25f},
        {0, 0, 1.0f},
        {2, 0, 1.5f},
        {3, 0, 1.75f},
        // Four stairs of 0.25 m, each 1 m deep, along +Z.
        {0, 18.5f, 0.25f},
        {0, 19.5f, 0.5f},
        {0, 20.5f, 0.75f},
        {0, 21.5f, 1.0f},
    };
    for (const auto& g : ground) {
        EXPECT_NEAR(GroundHeight(g.x, g.z), g.height, 0.02f) << g.x << ", " << g.z;
    }
    // The piece with no size is left out, with a line saying so.
    EXPECT_LT(GroundHeight(0, -20), -50.0f);
    EXPECT_TRUE(log.contains("place \"TestPlace\": a piece with no size is left out"))
        << testing::PrintToString(log.texts());
}

}  // namespace
