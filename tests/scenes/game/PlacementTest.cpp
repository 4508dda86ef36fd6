#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Text.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/weapons/Weapon.h"

#include "tests/scenes/game/PlaySceneTest.h"

namespace {

using engine::Vec3;
using game::ITEM_TYPE;

constexpr const char* kOpenAreaToast = "请选择空旷区域放置";

class PlayPlacementTest : public testing_support::PlaySceneTest {
protected:
    void SetUp() override {
        OpenPlayScene();
        Simulate(0.5f);
    }

    // Fires the placement gun once: a short press of the fire button.
    void PlaceOnce() { Fire(0.1f); }

    game::SandboxItem* LastPlaced() {
        auto& all = Sandbox().allItems;
        if (all.empty() || !all.back()) {
            return nullptr;
        }
        return all.back()->getComponent<game::SandboxItem>();
    }

    std::string ToastText() {
        engine::GameObject* label = Object("ToastCanvas/Content/Message");
        auto* text = label ? label->getComponent<engine::Text>() : nullptr;
        return text && Shows("ToastCanvas/Content") ? text->text() : "";
    }
};

TEST_F(PlayPlacementTest, APickedEnemyStandsAFewMetresAheadFacingTheCharactersWay) {
    Turn(50.0f);
    Pick("Enemies", 1);
    EXPECT_FALSE(Shows("GameCanvas/SandboxPopup"));
    PlaceOnce();
    ASSERT_EQ(Sandbox().allItems.size(), 1u);
    game::SandboxItem* unit = LastPlaced();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->type, ITEM_TYPE::ENEMIES);
    EXPECT_TRUE(unit->gameObject().compareTag("Enemy"));
    EXPECT_TRUE(log.contains("创建ENEMIES_1"));

    const Vec3 ahead = unit->gameObject().transform().position() - PlayerPosition();
    const float distance = std::hypot(ahead.x, ahead.z);
    EXPECT_GT(distance, 2.5f);
    EXPECT_LT(distance, 5.0f);
    // On the floor, straight ahead, turned the way the character faces.
    EXPECT_NEAR(unit->gameObject().transform().position().y, 0.0f, 0.15f);
    EXPECT_GT(glm::dot(glm::normalize(Vec3(ahead.x, 0.0f, ahead.z)), PlayerForward()), 0.99f);
    EXPECT_GT(glm::dot(unit->gameObject().transform().forward(), PlayerForward()), 0.99f);
    EXPECT_EQ(Sandbox().enemyItems.size(), 1u);
}

TEST_F(PlayPlacementTest, AnAllyIsFiledOnItsSideAndAnOccupiedSpotTakesNoSecondUnit) {
    Pick("Allies", 0);
    PlaceOnce();
    ASSERT_EQ(Sandbox().allieItems.size(), 1u);
    EXPECT_TRUE(LastPlaced()->gameObject().compareTag("Allies"));
    // The aim now rests on the ally itself, which is no open ground.
    Simulate(0.5f);
    PlaceOnce();
    EXPECT_EQ(Sandbox().allItems.size(), 1u);
    EXPECT_EQ(ToastText(), kOpenAreaToast);
}

TEST_F(PlayPlacementTest, GroundThatIsNotConcreteTakesNoUnit) {
    // The plaza's patch of grating lies round (55, 0, 50), 45 degrees to
    // the right of the spawn point's way: turn towards it and walk at 6 m/s
    // until its middle is a few metres ahead.
    Turn(75.0f);
    Walk({0.0f, 300.0f}, 11.0f);
    Pick("Paper", 0);
    PlaceOnce();
    EXPECT_TRUE(Sandbox().allItems.empty());
    EXPECT_EQ(ToastText(), kOpenAreaToast);
}

TEST_F(PlayPlacementTest, AWallAheadTakesNoUnit) {
    // Walk up to the plaza's north wall beside its gate, where the aim
    // meets the wall instead of the floor.
    Turn(-10.0f);
    Walk({0.0f, 300.0f}, 12.5f);
    Pick("Paper", 0);
    PlaceOnce();
    EXPECT_TRUE(Sandbox().allItems.empty());
    EXPECT_EQ(ToastText(), kOpenAreaToast);
}

}  // namespace
