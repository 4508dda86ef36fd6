/*
 * Runs the sandbox manager in a small world and checks its lists and its rules for fights, erasing
 * and targets. Placing an object makes a copy of a template and enters it in allItems; if it
 * carries a unit, it also goes into the list of its side, and into movableItems when it can move.
 * Fight, StopFight and NearestTarget work from these lists, and ClearItem and Erase take objects
 * off them. A fight lasts while the enemy list has entries, and paper targets count as enemies
 * there. Templates must be set before a test places anything.
 */
#include <gtest/gtest.h>

#include "game/core/DataMgr.h"
#include "game/core/GameState.h"
#include "game/core/PoolMgr.h"
#include "game/menus/GuideMgr.h"
#include "game/menus/GuideStep.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/vehicles/Ship.h"
#include "tests/game/sandbox/SandboxTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::DataMgr;
using game::ITEM_TYPE;
using game::SandboxItem;

// A manager whose templates are plain units, started (its first frame ran).
// Index 0 of each unit kind is a movable unit of that kind; allies[1] is
// an ally template whose unit says it is an enemy; construction[0] carries
// no unit; ships[0] is a bare ship body, ships[1] a ship whose Ship is on a
// child.
class SandboxMgrTest : public testing_support::SandboxTest {
protected:
    SandboxMgrTest() {
        manager->papers = {UnitTemplate({.name = "Paper",
                                         .type = ITEM_TYPE::PAPER,
                                         .attack = game::ATTACK_TYPE::NONE,
                                         .movable = false})};
        manager->enemies = {UnitTemplate({.name = "Enemy", .type = ITEM_TYPE::ENEMIES})};
        manager->allies = {UnitTemplate({.name = "Ally", .type = ITEM_TYPE::ALLIES}),
                           UnitTemplate({.name = "Turncoat", .type = ITEM_TYPE::ENEMIES})};
        manager->construction = {engine::Template("Wall", [](GameObject&) {})};
        manager->ships = {engine::Template("Ship", [](GameObject&) {}),
                          engine::Template("Fighter", [](GameObject& root) {
                              // The health of 3 differs from a full 100, so that a test can see
                              // that placing the ship initialised it.
                              GameObject& hull =
                                  root.world().createObject("Hull", &root.transform());
                              hull.addComponent<game::Ship>().health = 3.0f;
                          })};
        // The manager's first frame also grants the one free erase and hides the video object,
        // which the erase test takes as its starting point.
        Step();
    }

    // For templates that carry a unit; a wall or a bare ship has none, so those tests call Place
    // and read allItems.
    SandboxItem& PlaceUnit(ITEM_TYPE type, Vec3 position, int32_t index = 0) {
        Place(type, index, position);
        return Last();
    }
};

TEST_F(SandboxMgrTest, CreatePlacesTheChoiceTurnedLikeTheCharacterAndFilesItBySide) {
    struct Case {
        ITEM_TYPE type;
        int32_t index;
        const char* line;
        // Totals after this row, not additions, because the scene is not cleared between rows. The
        // first paper makes 1 enemy and 0 movable; the turncoat later raises enemies from 2 to 3
        // and leaves allies at 1; the wall changes none of them.
        size_t enemies, allies, movable;
    };
    const Case cases[] = {
        {ITEM_TYPE::PAPER, 0, "创建PAPER_0", 1, 0, 0},
        {ITEM_TYPE::ENEMIES, 0, "创建ENEMIES_0", 2, 0, 1},
        {ITEM_TYPE::ALLIES, 0, "创建ALLIES_0", 2, 1, 2},
        // Filed by the unit's own kind, not by the picker's.
        {ITEM_TYPE::ALLIES, 1, "创建ALLIES_1", 3, 1, 3},
        {ITEM_TYPE::CONSTRUCTION, 0, "创建CONSTRUCTION_0", 3, 1, 3},
    };
    size_t placed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Emptied for each row, so that the line found below comes from this placement.
        log.clear();
        const Vec3 spot{1.0f * static_cast<float>(placed), 0.0f, 2.0f};
        Place(c.type, c.index, spot);
        EXPECT_TRUE(log.contains(c.line));
        // Counts this placement as part of the check; until here the old value served as the
        // object's x position.
        ASSERT_EQ(manager->allItems.size(), ++placed);
        GameObject& object = *manager->allItems.back();
        EXPECT_TRUE(object.activeInHierarchy());
        EXPECT_EQ(object.transform().position(), spot);
        EXPECT_NEAR(object.transform().eulerAngles().y, 90.0f, 1e-3f);
        EXPECT_EQ(manager->enemyItems.size(), c.enemies);
        EXPECT_EQ(manager->allieItems.size(), c.allies);
        EXPECT_EQ(manager->movableItems.size(), c.movable);
    }
    EXPECT_EQ(manager->allItems.back()->getComponent<SandboxItem>(), nullptr);
    EXPECT_TRUE(manager->allieItems.front()->Inited);
}

TEST_F(SandboxMgrTest, KindsWithoutTemplatesAndIndicesOutOfRangeOnlyLog) {
    // Two kinds have no templates at all, index 1 is one past the single enemy template, -1 lies
    // before the first, and 42 is cast to a kind without a list. The choice is logged even when
    // nothing can be placed.
    const std::pair<ITEM_TYPE, int32_t> choices[] = {{ITEM_TYPE::SYRINGES, 0},
                                                     {ITEM_TYPE::OTHERS, 2},
                                                     {ITEM_TYPE::ENEMIES, 1},
                                                     {ITEM_TYPE::PAPER, -1},
                                                     {static_cast<ITEM_TYPE>(42), 0}};
    for (auto [type, index] : choices) {
        Place(type, index, Vec3(0.0f));
    }
    EXPECT_TRUE(log.contains("创建SYRINGES_0"));
    EXPECT_TRUE(log.contains("创建OTHERS_2"));
    EXPECT_TRUE(log.contains("创建ENEMIES_1"));
    EXPECT_TRUE(log.contains("创建PAPER_-1"));
    EXPECT_TRUE(manager->allItems.empty());
    EXPECT_TRUE(manager->enemyItems.empty());
}

TEST_F(SandboxMgrTest, FightWithOnlyAlliesSetsTheUnitsButNotTheManager) {
    SandboxItem& ally = PlaceUnit(ITEM_TYPE::ALLIES, {0, 0, 0});
    manager->Fight();
    // Fight reaches every movable unit, but the manager's own flag also needs an entry in the
    // enemy list, and there is none yet.
    EXPECT_TRUE(ally.fighting);
    EXPECT_FALSE(manager->fighting);
    // StopFight is a no-op while the manager is not fighting.
    manager->StopFight();
    EXPECT_TRUE(ally.fighting);

    SandboxItem& paper = PlaceUnit(ITEM_TYPE::PAPER, {3, 0, 0});
    EXPECT_FALSE(paper.fighting) << "a paper target is not movable";
    // The paper now stands in the enemy list, so the same call sets the manager's flag as well.
    manager->Fight();
    EXPECT_TRUE(manager->fighting);

    SandboxItem& late = PlaceUnit(ITEM_TYPE::ENEMIES, {6, 0, 0});
    EXPECT_TRUE(late.fighting) << "a unit placed during a fight joins it";

    // This time the call takes effect, because the manager is fighting.
    manager->StopFight();
    EXPECT_FALSE(ally.fighting);
    EXPECT_FALSE(late.fighting);
    EXPECT_TRUE(manager->fighting) << "only its callers' reload ends the manager's fight";
}

TEST_F(SandboxMgrTest, EraseReturnsEverythingAndSpendsTheFreeErase) {
    EXPECT_EQ(DataMgr::EraseCount(world().services()), 1);
    EXPECT_FALSE(video->activeSelf());
    SandboxItem& enemy = PlaceUnit(ITEM_TYPE::ENEMIES, {0, 0, 0});
    Place(ITEM_TYPE::CONSTRUCTION, 0, {2, 0, 0});
    // Kept before the erase empties the list. The pointer stays good because the wall is switched
    // off and pooled, not destroyed.
    GameObject* wall = manager->allItems.back().get();
    manager->Fight();
    // Switched on by hand, so that the check below shows Erase switching it off.
    enterBtn->setActive(true);

    manager->Erase();
    EXPECT_FALSE(manager->fighting);
    EXPECT_TRUE(manager->allItems.empty());
    EXPECT_TRUE(manager->enemyItems.empty());
    EXPECT_TRUE(manager->movableItems.empty());
    EXPECT_FALSE(enemy.gameObject().activeSelf());
    EXPECT_FALSE(wall->activeSelf());
    EXPECT_TRUE(enemy.fighting) << "the units are not told";
    EXPECT_EQ(DataMgr::EraseCount(world().services()), 0);
    // The video object appears once the free erase is used up, that is, when the count reaches 0.
    EXPECT_TRUE(video->activeSelf());
    EXPECT_FALSE(enterBtn->activeSelf());
    EXPECT_EQ(Toast(), "已清除所有单位");

    // Nothing placed: still a toast, and the count stays at 0.
    Simulate(4.0f);
    manager->Erase();
    EXPECT_EQ(DataMgr::EraseCount(world().services()), 0);
    EXPECT_EQ(Toast(), "已清除所有单位");
}

TEST_F(SandboxMgrTest, ThePlaySceneStartsWithOneFreeErase) {
    // With a second argument EraseCount sets the number. Both this and the video object start out
    // opposite to what the new manager must make of them.
    DataMgr::EraseCount(world().services(), 0);
    GameObject& second = world().createObject("SandboxMgr 2");
    auto& fresh = second.addComponent<game::SandboxMgr>();
    // Has to be set before the step, since the manager hides its video object in its first frame.
    fresh.video = video;
    video->setActive(true);
    Step();
    EXPECT_EQ(game::SandboxMgr::Instance.in(world().services()), &fresh);
    EXPECT_EQ(DataMgr::EraseCount(world().services()), 1);
    EXPECT_FALSE(video->activeSelf());
}

TEST_F(SandboxMgrTest, EraseDoesNotQueueAShipAlreadyBackInThePool) {
    Place(ITEM_TYPE::SHIPS, 0, {0, 0, 0});
    GameObject& ship = *manager->allItems.back();
    // Destroyed in play, the ship returned itself but stays on the list.
    game::PoolMgr::Instance(world()).Push(ship);
    log.clear();
    // The list still names the ship that the pool already holds, so Erase has to pass over it.
    manager->Erase();
    EXPECT_FALSE(
        log.contains("PoolMgr: \"Ship(Clone)\" is already waiting in the pool; it is "
                     "not queued again"));

    // It takes two placements to show the error: a copy queued twice would come out for the first
    // and again for the second.
    Place(ITEM_TYPE::SHIPS, 0, {0, 0, 0});
    Place(ITEM_TYPE::SHIPS, 0, {5, 0, 0});
    ASSERT_EQ(manager->allItems.size(), 2u);
    EXPECT_NE(manager->allItems[0].get(), manager->allItems[1].get())
        << "one copy was handed out twice";
}

TEST_F(SandboxMgrTest, APlacedShipIsInitialisedBelowItsRoot) {
    Place(ITEM_TYPE::SHIPS, 1, {0, 0, 0});
    ASSERT_EQ(manager->allItems.size(), 1u);
    // The Ship sits on a child of the placed root, so the search has to go below the root, as the
    // manager's own must.
    const game::Ship* ship = manager->allItems.back()->getComponentInChildren<game::Ship>();
    ASSERT_NE(ship, nullptr);
    EXPECT_TRUE(ship->inited);
    // The template gave 3, so 100 can only come from the initialising.
    EXPECT_EQ(ship->health, 100.0f);
    EXPECT_TRUE(manager->enemyItems.empty());
}

TEST_F(SandboxMgrTest, RemovingTheLastEnemyEndsTheFightAndClosesThePracticeOnce) {
    SandboxItem& ally = PlaceUnit(ITEM_TYPE::ALLIES, {0, 0, 0});
    SandboxItem& first = PlaceUnit(ITEM_TYPE::ENEMIES, {3, 0, 0});
    // A paper target is filed as an enemy, so it alone keeps the fight going once the first enemy
    // is gone.
    SandboxItem& second = PlaceUnit(ITEM_TYPE::PAPER, {6, 0, 0});
    manager->Fight();
    // The tutorial's last step closes with the practice fight.
    world().createObject("Guide").addComponent<game::GuideMgr>();
    game::GameState& tutorial = game::GameState::of(world().services());
    // The closing message belongs to this step; clearing the last enemy moves the tutorial on to
    // Done.
    tutorial.tip_Index = game::GuideStep::ShootMainGun;

    manager->ClearItem(first);
    EXPECT_TRUE(manager->fighting);
    EXPECT_TRUE(ally.fighting);
    EXPECT_EQ(manager->allItems.size(), 2u);
    // Taken off twice: the second time nothing is there to take.
    manager->ClearItem(first);
    // The second removal must not take another unit in its place: the paper is still listed.
    EXPECT_EQ(manager->enemyItems.size(), 1u);

    manager->ClearItem(second);
    EXPECT_FALSE(manager->fighting);
    EXPECT_FALSE(ally.fighting);
    EXPECT_EQ(tutorial.tip_Index, game::GuideStep::Done);
    EXPECT_EQ(Toast(), "探索更多的区域，尽情打造属于你的沙盒世界吧");

    Simulate(7.0f);
    // The enemy list is still empty when the ally goes, which is the state that closed the
    // practice before; it must not do so again.
    manager->ClearItem(ally);
    EXPECT_EQ(Toast(), "") << "the closing message comes once";
    EXPECT_TRUE(manager->allItems.empty());
    EXPECT_TRUE(manager->movableItems.empty());
}

TEST_F(SandboxMgrTest, NearestTargetFollowsTheSideRules) {
    SandboxItem& enemy = PlaceUnit(ITEM_TYPE::ENEMIES, {0, 0, 0});
    EXPECT_EQ(manager->NearestTarget(enemy), &character->transform()) << "no ally: the character";

    SandboxItem& ally = PlaceUnit(ITEM_TYPE::ALLIES, {0, 0, 0});
    EXPECT_EQ(manager->NearestTarget(ally), &enemy.transform());

    // Puts the character half a unit from the enemy, much nearer than the ally at 25, so that
    // distance alone would choose the character.
    character->transform().setPosition({0.5f, 0.0f, 0.0f});
    SandboxItem& farAlly = PlaceUnit(ITEM_TYPE::ALLIES, {0, 0, 25});
    // Takes away the ally standing on the enemy's own spot, at distance 0, which would win every
    // comparison below.
    manager->ClearItem(ally);
    EXPECT_EQ(manager->NearestTarget(enemy), &farAlly.transform())
        << "with an ally placed the character is not considered";

    // Equal distance: the one placed first wins; strictly nearer replaces it.
    SandboxItem& tie = PlaceUnit(ITEM_TYPE::ALLIES, {25, 0, 0});
    EXPECT_EQ(manager->NearestTarget(enemy), &farAlly.transform());
    // 24.9 is less than the 25 of the two others, so being placed last does not matter.
    SandboxItem& nearer = PlaceUnit(ITEM_TYPE::ALLIES, {0, 24.9f, 0});
    EXPECT_EQ(manager->NearestTarget(enemy), &nearer.transform());
    (void)tie;

    SandboxItem& wall = PlaceUnit(ITEM_TYPE::ALLIES, {0, 0, 0});
    // Changed after placing, so the unit is still filed as an ally; the search goes by the kind of
    // the unit that asks, and this kind has no targets.
    wall.type = ITEM_TYPE::CONSTRUCTION;
    EXPECT_EQ(manager->NearestTarget(wall), nullptr);
    manager->Erase();
    // The character stands in only for an enemy without allies to attack; an ally without enemies
    // gets null.
    SandboxItem& lonely = PlaceUnit(ITEM_TYPE::ALLIES, {0, 0, 0});
    EXPECT_EQ(manager->NearestTarget(lonely), nullptr) << "no enemy: none";
}

}  // namespace
