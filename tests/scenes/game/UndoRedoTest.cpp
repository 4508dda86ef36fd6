#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/menus/GuideStep.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/vehicles/Ship.h"
#include "tests/scenes/game/TutorialPlay.h"
#include "tests/scenes/game/vehicles/PlayVehicleTest.h"

namespace {

using engine::Vec3;

// What an object shows of itself once placed.
struct Placed {
    const engine::GameObject* object;
    Vec3 position;
    engine::Quat rotation;
};

constexpr std::string_view kUndo = "GameCanvas/CharacterControls/Undo";
constexpr std::string_view kRedo = "GameCanvas/CharacterControls/Redo";

class UndoRedoTest : public testing_support::PlayVehicleTest {
protected:
    // Places `count` of the picked entry in a fan ahead, turning between
    // shots so that each stands on open ground.
    void PlaceFan(int count) {
        for (int i = 0; i < count; ++i) {
            const size_t before = Sandbox().allItems.size();
            Fire(0.1f);
            Simulate(0.3f);
            EXPECT_EQ(Sandbox().allItems.size(), before + 1) << "shot " << i;
            Turn(40.0f);
        }
    }

    std::vector<Placed> Standing() {
        std::vector<Placed> standing;
        for (const auto& object : Sandbox().allItems) {
            standing.push_back(
                {object.get(), object->transform().position(), object->transform().rotation()});
        }
        return standing;
    }

    // Types a chord: the modifiers held, the key pressed and released.
    void Chord(std::initializer_list<engine::Key> held, engine::Key key) {
        engine::Input& input = engine().input();
        for (engine::Key modifier : held) {
            input.pressKey(modifier);
        }
        input.pressKey(key);
        Step();
        input.releaseKey(key);
        for (engine::Key modifier : held) {
            input.releaseKey(modifier);
        }
        Step();
    }

    int EraseCount() { return engine().store().getInt("EraseCount", -1); }
};

TEST_F(UndoRedoTest, UndoTakesPlacementsBackLatestFirstWithoutTouchingTheFreeErase) {
    Pick("Paper", 0);
    PlaceFan(3);
    const std::vector<Placed> placed = Standing();
    ASSERT_EQ(placed.size(), 3u);

    Click(kUndo);
    Click(kUndo);
    ASSERT_EQ(Sandbox().allItems.size(), 1u);
    EXPECT_EQ(Sandbox().allItems[0].get(), placed[0].object);
    EXPECT_EQ(Sandbox().enemyItems.size(), 1u);
    // Taken out as an erase takes objects out: back in the pool, no toast,
    // and the free erase is still there.
    EXPECT_FALSE(placed[1].object->activeSelf());
    EXPECT_FALSE(placed[2].object->activeSelf());
    EXPECT_FALSE(log.contains("已清除所有单位"));
    EXPECT_EQ(EraseCount(), 1);
    EXPECT_FALSE(Shows(Control("Erase/Video")));
}

TEST_F(UndoRedoTest, AnUndoneUnitLeavesAFightThatGoesOnAndTheLastEnemyGoneEndsIt) {
    Pick("Enemies", 1);
    PlaceFan(2);
    Turn(300.0f);
    Pick("Allies", 2);
    PlaceFan(2);
    Click(Control("MainGun"));
    Simulate(1.5f);
    Turn(150.0f);
    Fire(0.2f);
    ASSERT_TRUE(Sandbox().fighting);
    // Long enough for every unit to take an opponent, too short for a death.
    Simulate(2.0f);
    ASSERT_EQ(Sandbox().allItems.size(), 4u);
    engine::GameObject& lastAlly = *Sandbox().allItems[3];

    Click(kUndo);
    EXPECT_FALSE(lastAlly.activeSelf());
    EXPECT_EQ(Sandbox().allieItems.size(), 1u);
    EXPECT_TRUE(Sandbox().fighting);
    for (const auto& unit : Sandbox().movableItems) {
        EXPECT_TRUE(unit->fighting);
        EXPECT_NE(unit->target.get(), &lastAlly.transform());
        EXPECT_NE(unit->attacker.get(), &lastAlly);
    }
    // The enemies that fought it find the ally left.
    Simulate(1.0f);
    for (const auto& unit : Sandbox().enemyItems) {
        ASSERT_NE(unit->target.get(), nullptr);
        EXPECT_EQ(unit->target->gameObject().getComponent<game::SandboxItem>(),
                  Sandbox().allieItems[0].get());
    }

    // Taking the whole enemy side back ends the fight for everyone.
    Click(kUndo);
    Click(kUndo);
    Click(kUndo);
    EXPECT_TRUE(Sandbox().allItems.empty());
    EXPECT_FALSE(Sandbox().fighting);
}

// An enemy entry shot down by the player: a paper target goes back to the
// pool at once, a trooper plays its death for two seconds first.
struct Fallen {
    const char* page;
    int index;
};

class UndoAfterADeathTest : public UndoRedoTest, public ::testing::WithParamInterface<Fallen> {};

TEST_P(UndoAfterADeathTest, APlacementWhoseObjectDiedIsPassedOver) {
    Pick("Allies", 0);
    PlaceFan(1);
    const engine::GameObject* ally = Sandbox().allItems[0].get();
    Pick(GetParam().page, GetParam().index);
    Fire(0.1f);
    ASSERT_EQ(Sandbox().enemyItems.size(), 1u);
    const game::SandboxItem* enemy = Sandbox().enemyItems[0].get();
    Click(Control("MainGun"));
    Simulate(1.5f);
    for (int frame = 0; frame < 600 && !enemy->Dead; ++frame) {
        Fire(1.0f / 60.0f);
    }
    ASSERT_TRUE(enemy->Dead) << "the enemy never fell";

    // The enemy's placement has nothing left to take back: the ally goes,
    // and the dying enemy leaves on its own.
    Click(kUndo);
    EXPECT_FALSE(ally->activeSelf());
    EXPECT_TRUE(Sandbox().allieItems.empty());
    Simulate(2.5f);
    EXPECT_TRUE(Sandbox().allItems.empty());
    EXPECT_FALSE(enemy->gameObject().activeSelf());
    Click(kUndo);
    EXPECT_TRUE(Sandbox().allItems.empty());
}

INSTANTIATE_TEST_SUITE_P(PaperAndTrooper, UndoAfterADeathTest,
                         ::testing::Values(Fallen{"Paper", 0}, Fallen{"Enemies", 0}));

TEST_F(UndoRedoTest, CtrlZUndoesOnFootAndNeverRollsABoardedShip) {
    Pick("Paper", 0);
    PlaceFan(1);
    Chord({engine::Key::LeftControl}, engine::Key::Z);
    EXPECT_TRUE(Sandbox().allItems.empty());

    game::Ship& ship = PlaceFighter();
    Click(kEnter);
    ASSERT_TRUE(ship.driving);
    engine::Input& input = engine().input();
    for (engine::Key control : {engine::Key::LeftControl, engine::Key::RightControl}) {
        input.pressKey(control);
        input.pressKey(engine::Key::Z);
        Step(2);
        EXPECT_FALSE(ship.rotate_L);
        input.releaseKey(engine::Key::Z);
        input.releaseKey(control);
        Step();
    }
    // Aboard, the history waits: the ship is still there to fly.
    EXPECT_EQ(Sandbox().allItems.size(), 1u);
    EXPECT_TRUE(ship.driving);
}

class UndoInTheTutorialTest : public testing_support::TutorialPlay {};

TEST_F(UndoInTheTutorialTest, TheButtonsShowOnceItLetsGoAndUndoingThePracticeTargetEndsItsFight) {
    OpenPlayScene(/*tutorialDone=*/false);
    Simulate(0.5f);
    ASSERT_TRUE(State().guiding);
    EXPECT_FALSE(Shows(kUndo));
    EXPECT_FALSE(Shows(kRedo));
    PlayUntil(game::GuideStep::ShootMainGun);
    EXPECT_FALSE(Shows(kUndo));
    // The main gun's shot ends the guiding and starts the practice fight.
    PlayStep();
    ASSERT_FALSE(State().guiding);
    ASSERT_TRUE(Sandbox().fighting);
    Step();
    EXPECT_TRUE(Shows(kUndo));
    EXPECT_TRUE(Shows(kRedo));

    // The ally went last, the paper target first: with the target gone the
    // enemy side is empty, so the fight ends and its closing toast comes.
    Click(kUndo);
    EXPECT_TRUE(Sandbox().fighting);
    Click(kUndo);
    EXPECT_TRUE(Sandbox().allItems.empty());
    EXPECT_FALSE(Sandbox().fighting);
    EXPECT_EQ(State().tip_Index, game::GuideStep::Done);
    const auto* toast = Object("ToastCanvas/Content/Message")->getComponent<engine::Text>();
    EXPECT_EQ(toast->text(), "探索更多的区域，尽情打造属于你的沙盒世界吧");
}

}  // namespace
