/*
 * Checks the search for a level spot with three downward rays. Each test lays tiles under the ray
 * nodes, steps physics so that the rays meet the current tiles, and asks CanGravy for the verdict.
 * GravyPos is read after it, because it reports where the middle ray of that search landed.
 */
#include <gtest/gtest.h>

#include "game/weapons/GravyTool.h"
#include "tests/game/weapons/WeaponsTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::GravyTool;

// The aim looks down from 2 units up at three spots 1 unit apart along X.
class GravyToolTest : public testing_support::WeaponsTest {
protected:
    GravyToolTest() {
        GameObject& player = world().createObject("Player");
        tool = &player.addComponent<GravyTool>();
        tool->ray_L = &RayNode("ray_L", -1.0f);
        tool->ray_U = &RayNode("ray_U", 0.0f);
        tool->ray_R = &RayNode("ray_R", 1.0f);
    }

    GameObject& RayNode(const char* name, float x) {
        GameObject& node = world().createObject(name);
        // The nodes look straight down, so the up direction is given as forward; the usual up
        // would be parallel to the view and leave the roll undefined.
        node.transform().setPositionAndRotation(
            Vec3(x, 2.0f, 0.0f),
            engine::quatLookRotation(Vec3(0.0f, -1.0f, 0.0f), engine::kVec3Forward));
        return node;
    }

    // A floor tile under the spot at `x`, its top at `height`.
    GameObject& Tile(float x, float height, const char* tag = "Concrete", int32_t layer = 0) {
        // A tile is 1 high, so its centre lies half a unit under its top: height 0.1 puts it at
        // -0.4. The width of 0.9 leaves gaps between tiles 1 apart, so each ray meets only its
        // own.
        return Block("Tile", tag, Vec3(x, height - 0.5f, 0.0f), Vec3(0.9f, 1.0f, 2.0f), layer);
    }

    GravyTool* tool = nullptr;
};

TEST_F(GravyToolTest, ThreeRaysOnLevelConcreteOfTheGroundLayersFindASpot) {
    struct Case {
        const char* what;
        float rightHeight;
        const char* rightTag;
        int32_t rightLayer;
        bool rightTile;
        bool clear;
    };
    const Case cases[] = {
        {"flat concrete", 0.0f, "Concrete", 0, true, true},
        {"concrete on layer 4", 0.0f, "Concrete", 4, true, true},
        {"a step of exactly 0.1", 0.1f, "Concrete", 0, true, true},
        {"a step of 0.2", 0.2f, "Concrete", 0, true, false},
        {"a step 0.2 down", -0.2f, "Concrete", 0, true, false},
        {"ground that is not concrete", 0.0f, "Untagged", 0, true, false},
        {"a gap", 0.0f, "Concrete", 0, false, false},
        // Layer 1 is not ground: the ray passes it and finds nothing below.
        {"concrete on another layer", 0.0f, "Concrete", 1, true, false},
    };
    // Left and middle tiles stay for all cases, and only the right one changes. The middle one is
    // on layer 4, so the clear cases also mix layers.
    Tile(-1.0f, 0.0f);
    Tile(0.0f, 0.0f, "Concrete", 4);
    for (const Case& c : cases) {
        GameObject* right =
            c.rightTile ? &Tile(1.0f, c.rightHeight, c.rightTag, c.rightLayer) : nullptr;
        PhysicsSteps();
        EXPECT_EQ(tool->CanGravy(), c.clear) << c.what;
        // The position is the middle ray's hit even when the spot is refused.
        EXPECT_NEAR(tool->GravyPos().y, 0.0f, 1e-4f) << c.what;
        EXPECT_NEAR(tool->GravyPos().x, 0.0f, 1e-4f) << c.what;
        if (right) {
            // Removed and stepped away, or the next case's ray could still hit this tile.
            world().destroy(*right);
        }
        PhysicsSteps();
    }
}

TEST_F(GravyToolTest, AMiddleRayIntoNothingGivesTheOrigin) {
    Tile(-1.0f, 0.0f);
    Tile(1.0f, 0.0f);
    // A made-up old hit: the miss has to replace it with the origin, not leave (5, 5, 5) standing.
    tool->hit_U.point = Vec3(5.0f);
    PhysicsSteps();
    EXPECT_FALSE(tool->CanGravy());
    EXPECT_EQ(tool->GravyPos(), Vec3(0.0f));
}

TEST_F(GravyToolTest, AMissingRayNodeIsLoggedOnceAndFindsNoSpot) {
    Tile(-1.0f, 0.0f);
    Tile(0.0f, 0.0f);
    Tile(1.0f, 0.0f);
    // All three tiles are level concrete, so the missing node alone makes the search fail. The
    // second call shows that the message is not repeated.
    tool->ray_R.reset();
    PhysicsSteps();
    EXPECT_FALSE(tool->CanGravy());
    EXPECT_FALSE(tool->CanGravy());
    EXPECT_EQ(log.count("GravyTool on \"Player\": the field ray_R is not set"), 1u);
}

}  // namespace
