#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/menus/GuideStep.h"
#include "game/sandbox/SandboxHistory.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/sandbox/SandboxSnapshot.h"
#include "game/vehicles/Ship.h"
#include "tests/scenes/game/TutorialPlay.h"
#include "tests/scenes/game/vehicles/PlayVehicleTest.h"

namespace {

using engine::Vec3;

// What a placed object shows of itself.
struct Seen {
    const engine::GameObject* object;
    std::string name;
    Vec3 position;
    engine::Quat rotation;
    // A unit's side, health and fire; an object that is no unit has none.
    bool unit = false;
    game::ITEM_TYPE side = game::ITEM_TYPE::PAPER;
    float health = 0.0f;
    bool burning = false;
};

// `now` holds what `before` held, in order, each as it was.
void ExpectAsBefore(const std::vector<Seen>& before, const std::vector<Seen>& now,
                    float healthDrift = 0.0f) {
    ASSERT_EQ(now.size(), before.size());
    for (size_t i = 0; i < now.size(); ++i) {
        SCOPED_TRACE(before[i].name);
        EXPECT_EQ(now[i].name, before[i].name);
        EXPECT_LT(glm::distance(now[i].position, before[i].position), 0.001f);
        EXPECT_GT(std::abs(glm::dot(now[i].rotation, before[i].rotation)), 0.99999f);
        EXPECT_EQ(now[i].unit, before[i].unit);
        EXPECT_EQ(now[i].side, before[i].side);
        EXPECT_NEAR(now[i].health, before[i].health, healthDrift);
        EXPECT_EQ(now[i].burning, before[i].burning);
    }
}

constexpr std::string_view kUndo = "GameCanvas/CharacterControls/Undo";
constexpr std::string_view kRedo = "GameCanvas/CharacterControls/Redo";

class UndoRedoTest : public testing_support::PlayVehicleTest {
protected:
    std::vector<Seen> Standing() {
        std::vector<Seen> standing;
        for (const auto& placed : Sandbox().allItems) {
            const engine::GameObject& object = *placed;
            Seen seen{&object, object.name(), object.transform().position(),
                      object.transform().rotation()};
            if (const auto* unit = object.getComponent<game::SandboxItem>()) {
                seen.unit = true;
                seen.side = unit->type;
                seen.health = unit->currHealth;
                seen.burning = unit->flaming;
            }
            standing.push_back(seen);
        }
        return standing;
    }

    // Takes the main gun in hand and shoots into the sky, which starts the fight.
    void StartTheFight() {
        Click(Control("MainGun"));
        Simulate(1.5f);
        Turn(150.0f);
        Fire(0.2f);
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

TEST_F(UndoRedoTest, PlaceThreeUndoTwiceRedoOnce) {
    Pick("Paper", 0);
    PlaceFan(3);
    const std::vector<Seen> placed = Standing();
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

    // The second comes back where it stood, turned as it was.
    Click(kRedo);
    ExpectAsBefore({placed[0], placed[1]}, Standing());
    EXPECT_EQ(Sandbox().enemyItems.size(), 2u);
    // A new placement drops the third for good.
    Turn(80.0f);
    Fire(0.1f);
    ASSERT_EQ(Sandbox().allItems.size(), 3u);
    Click(kRedo);
    EXPECT_EQ(Sandbox().allItems.size(), 3u);
    EXPECT_EQ(EraseCount(), 1);
}

TEST_F(UndoRedoTest, AnUndoneEraseBringsEveryObjectBackAsItWasAndTheFightGoesOn) {
    // Round the character: a ship, a construction piece, a paper target
    // hurt and set burning by the flamethrower, a steel target that outlasts
    // the ally's blows and the ally.
    Pick("Ships", 0);
    PlaceFan(1);
    Turn(110.0f);
    Pick("Construction", 0);
    PlaceFan(1);
    Turn(20.0f);
    Pick("Paper", 0);
    Fire(0.1f);
    Pick("Others", 1);
    Simulate(1.5f);
    Fire(0.5f);
    Simulate(0.5f);
    Turn(60.0f);
    Pick("Paper", 1);
    PlaceFan(1);
    Turn(100.0f);
    Pick("Allies", 2);
    PlaceFan(1);
    ASSERT_EQ(Sandbox().allItems.size(), 5u);
    StartTheFight();
    ASSERT_TRUE(Sandbox().fighting);
    Simulate(1.0f);

    const std::vector<Seen> before = Standing();
    ASSERT_TRUE(before[2].burning);
    ASSERT_LT(before[2].health, 95.0f);
    Click(Control("Erase"));
    ASSERT_TRUE(Sandbox().allItems.empty());
    ASSERT_EQ(EraseCount(), 0);

    Click(kUndo);
    // The frames of the click burn and hit a little between the picture
    // taken before and the erase.
    ExpectAsBefore(before, Standing(), 2.0f);
    EXPECT_EQ(Sandbox().enemyItems.size(), 2u);
    EXPECT_EQ(Sandbox().allieItems.size(), 1u);
    EXPECT_TRUE(Sandbox().fighting);
    for (const auto& unit : Sandbox().movableItems) {
        EXPECT_TRUE(unit->fighting);
    }
    // Undoing spends no erase and gives none back.
    EXPECT_EQ(EraseCount(), 0);
    EXPECT_TRUE(Shows(Control("Erase/Video")));
    EXPECT_FALSE(log.contains("openVideo"));

    // Redo erases again, still without an erase of its own.
    Click(kRedo);
    EXPECT_TRUE(Sandbox().allItems.empty());
    EXPECT_FALSE(Sandbox().fighting);
    EXPECT_EQ(EraseCount(), 0);
    EXPECT_FALSE(log.contains("openVideo"));
    // And the steps before the erase are still there to take back.
    Click(kUndo);
    Click(kUndo);
    EXPECT_EQ(Sandbox().allItems.size(), 4u);
}

TEST_F(UndoRedoTest, AnUndoneUnitLeavesAFightThatGoesOnAndTheLastEnemyGoneEndsIt) {
    Pick("Enemies", 1);
    PlaceFan(2);
    Turn(300.0f);
    Pick("Allies", 2);
    PlaceFan(2);
    StartTheFight();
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

    // Redone, it joins the fight that runs.
    Click(kRedo);
    ASSERT_EQ(Sandbox().allieItems.size(), 2u);
    game::SandboxItem& redone = *Sandbox().allieItems[1];
    EXPECT_TRUE(redone.fighting);
    Simulate(1.0f);
    EXPECT_NE(redone.target.get(), nullptr);

    // Taking the whole enemy side back ends the fight for everyone.
    for (int step = 0; step < 4; ++step) {
        Click(kUndo);
    }
    EXPECT_TRUE(Sandbox().allItems.empty());
    EXPECT_FALSE(Sandbox().fighting);
}

TEST_F(UndoRedoTest, ASandboxReplacedByALoadIsOneStepBackAndForth) {
    Pick("Paper", 0);
    Fire(0.1f);
    const std::vector<Seen> before = Standing();
    ASSERT_EQ(before.size(), 1u);
    game::SandboxSnapshot saved = game::CaptureSandbox(Sandbox(), {});
    saved.objects = {{.type = game::ITEM_TYPE::ALLIES,
                      .index = 0,
                      .position = before[0].position + Vec3(3.0f, 0.0f, 0.0f),
                      .side = game::ITEM_TYPE::ALLIES,
                      .health = 60.0f}};

    // As the saved sandboxes' panel loads one: the erase it clears the
    // sandbox with is part of the load, no step of its own.
    game::SandboxHistory& history = *game::SandboxHistory::Instance.in(world().services());
    history.Replace([&saved](game::SandboxMgr& manager) { game::RestoreSandbox(manager, saved); });
    ASSERT_EQ(Sandbox().allieItems.size(), 1u);
    ASSERT_EQ(Sandbox().allItems.size(), 1u);
    EXPECT_EQ(history.UndoSteps(), 2u);
    EXPECT_EQ(EraseCount(), 0);

    Click(kUndo);
    ExpectAsBefore(before, Standing());
    Click(kRedo);
    ASSERT_EQ(Sandbox().allieItems.size(), 1u);
    EXPECT_FLOAT_EQ(Sandbox().allieItems[0]->currHealth, 60.0f);
    EXPECT_TRUE(Sandbox().enemyItems.empty());
    Click(kUndo);
    Click(kUndo);
    EXPECT_TRUE(Sandbox().allItems.empty());
    EXPECT_EQ(EraseCount(), 0);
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

TEST_F(UndoRedoTest, CtrlZUndoesCtrlYAndCtrlShiftZRedoAndNoneRollsABoardedShip) {
    using engine::Key;
    Pick("Paper", 0);
    PlaceFan(1);
    Chord({Key::LeftControl}, Key::Z);
    EXPECT_TRUE(Sandbox().allItems.empty());
    Chord({Key::RightControl}, Key::Y);
    EXPECT_EQ(Sandbox().allItems.size(), 1u);
    Chord({Key::LeftControl}, Key::Z);
    EXPECT_TRUE(Sandbox().allItems.empty());
    Chord({Key::LeftControl, Key::LeftShift}, Key::Z);
    EXPECT_EQ(Sandbox().allItems.size(), 1u);
    Chord({Key::LeftControl}, Key::Z);
    ASSERT_TRUE(Sandbox().allItems.empty());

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
    EXPECT_TRUE(ship.gameObject().activeInHierarchy());
    EXPECT_TRUE(ship.driving);
}

TEST_F(UndoRedoTest, AChordPressedAndLetGoBetweenTwoFramesStillCounts) {
    using engine::Key;
    Pick("Paper", 0);
    PlaceFan(1);
    engine::Input& input = engine().input();
    const auto quickly = [&](std::initializer_list<Key> keys) {
        for (Key key : keys) {
            input.pressKey(key);
        }
        for (Key key : keys) {
            input.releaseKey(key);
        }
        Step();
    };
    quickly({Key::LeftControl, Key::Z});
    EXPECT_TRUE(Sandbox().allItems.empty());
    quickly({Key::LeftControl, Key::LeftShift, Key::Z});
    EXPECT_EQ(Sandbox().allItems.size(), 1u);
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
