#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DataMgr.h"
#include "game/core/PoolMgr.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/vehicles/Ship.h"
#include "tests/game/sandbox/SandboxTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::ATTACK_TYPE;
using game::ITEM_STATE;
using game::ITEM_TYPE;
using game::SandboxItem;
using testing_support::UnitSpec;

// Units on a real navigation mesh with real trigger volumes. Templates by
// kind, index 0 of each: a melee enemy soldier, a paper target that stands
// still, a melee ally soldier; index 1 of each is the same without an
// animator, index 2 without an agent; allies[3] is a ranged ally.
class SandboxItemTest : public testing_support::SandboxTest {
protected:
    SandboxItemTest() {
        InstallFloor();
        manager->enemies = Variants({.name = "Enemy", .type = ITEM_TYPE::ENEMIES});
        manager->papers = Variants({.name = "Paper",
                                    .type = ITEM_TYPE::PAPER,
                                    .attack = ATTACK_TYPE::NONE,
                                    .movable = false,
                                    .agent = false});
        manager->allies = Variants({.name = "Ally", .type = ITEM_TYPE::ALLIES});
        manager->allies.push_back(UnitTemplate(
            {.name = "Gunner", .type = ITEM_TYPE::ALLIES, .attack = ATTACK_TYPE::RANGE}));
        Step();
    }

    // The spec is a copy that is changed step by step. The animator is put back before the agent
    // is taken away, so each variant lacks just the one part. For a paper target, which has no
    // agent to begin with, index 2 differs from index 0 only in name.
    static std::vector<engine::Template> Variants(UnitSpec spec) {
        std::vector<engine::Template> templates{UnitTemplate(spec)};
        const std::string name = spec.name;
        spec.name = name + "NoAnimator";
        spec.animator = false;
        templates.push_back(UnitTemplate(spec));
        spec.name = name + "NoAgent";
        spec.animator = true;
        spec.agent = false;
        templates.push_back(UnitTemplate(spec));
        return templates;
    }

    // The reference is to a pooled copy. It stays usable after the unit's death, and once the pool
    // hands that copy out again it means the new life.
    SandboxItem& PlaceUnit(ITEM_TYPE type, Vec3 position, int32_t index = 0) {
        Place(type, index, position);
        return Last();
    }

    // The unit must have an animator, so this is not for the variants at index 1.
    static std::string_view AnimState(const SandboxItem& unit) {
        return unit.gameObject().getComponent<engine::Animator>()->currentStateName();
    }

    // Height is left out, so a target straight above the unit is at distance 0.
    static float LevelDistance(const SandboxItem& a, const engine::Transform& b) {
        const Vec3 d = a.transform().position() - b.position();
        return std::hypot(d.x, d.z);
    }

    // Frames until `done` holds, at most `limit`; -1 when it never did.
    template <class Done>
    int FramesUntil(Done done, int limit = 1200) {
        // A frame runs before the first check, so success is at least 1 even if the condition held
        // already, and a test for more than 0 catches the -1. The default of 1200 frames is 20 s
        // at 60 frames a second.
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (done()) {
                return frame;
            }
        }
        return -1;
    }
};

TEST_F(SandboxItemTest, AFightingEnemyWithNoAllyWalksToTheCharacterAndAttacks) {
    SandboxItem& enemy = PlaceUnit(ITEM_TYPE::ENEMIES, {0, 0, 0});
    manager->Fight();
    Step(3);
    EXPECT_EQ(enemy.target.get(), &character->transform());
    EXPECT_EQ(enemy.state, ITEM_STATE::MOVE);
    EXPECT_EQ(AnimState(enemy), "Run");

    ASSERT_GT(FramesUntil([&] { return enemy.state == ITEM_STATE::ATTACK; }), 0);
    EXPECT_LT(LevelDistance(enemy, character->transform()), 2.0f);
    // The clip follows the state one frame later; the same holds for "Idle" below.
    Step();
    EXPECT_EQ(AnimState(enemy), "Fight");
    // Long enough for the hit on arrival and the one a second later but not for a third: 100 - 2 ×
    // 10 = 80.
    Simulate(1.5f);
    EXPECT_EQ(character->health, 80.0f) << "a hit on arrival and one a second later";

    // Out of reach above it: the enemy idles and searches every frame.
    character->transform().setPosition(character->transform().position() + Vec3(0, 1.5f, 0));
    Step();
    EXPECT_EQ(enemy.state, ITEM_STATE::IDLE);
    Step();
    EXPECT_EQ(AnimState(enemy), "Idle");
    EXPECT_EQ(enemy.target.get(), &character->transform());
}

TEST_F(SandboxItemTest, AMeleeUnitHitsOncePerIntervalOfAttackingByContact) {
    SandboxItem& paper = PlaceUnit(ITEM_TYPE::PAPER, {0, 0, 0});
    SandboxItem& ally = PlaceUnit(ITEM_TYPE::ALLIES, {8, 0, 0});
    manager->Fight();
    ASSERT_GT(FramesUntil([&] { return paper.currHealth < 100.0f; }), 0);
    EXPECT_EQ(paper.currHealth, 90.0f) << "one hit of the unit's damage";
    EXPECT_EQ(paper.attacker.get(), &ally.gameObject());
    EXPECT_EQ(ally.state, ITEM_STATE::ATTACK);
    // The hit uses up the permission to strike, and the countdown has to run out before the next
    // one.
    EXPECT_FALSE(ally.CanAttack);
    // The next hit after one second of attacking, not before.
    Simulate(0.9f);
    EXPECT_EQ(paper.currHealth, 90.0f);
    // Together with the 0.9 s before, 1.1 s have passed, just over the interval of one second.
    Simulate(0.2f);
    EXPECT_EQ(paper.currHealth, 80.0f);
    // Each period is the interval plus the frame that ends it and the wait
    // for the next physics step: three more hits in 3.2 s.
    Simulate(3.2f);
    EXPECT_EQ(paper.currHealth, 50.0f);
    EXPECT_EQ(paper.state, ITEM_STATE::IDLE) << "a paper target never fights back";
}

TEST_F(SandboxItemTest, ARangedUnitWalksAndFightsButNeverHurts) {
    SandboxItem& paper = PlaceUnit(ITEM_TYPE::PAPER, {0, 0, 0});
    SandboxItem& gunner = PlaceUnit(ITEM_TYPE::ALLIES, {8, 0, 0}, 3);
    manager->Fight();
    ASSERT_GT(FramesUntil([&] { return gunner.state == ITEM_STATE::ATTACK; }), 0);
    // In this time a melee unit would have landed about three hits.
    Simulate(3.0f);
    EXPECT_EQ(AnimState(gunner), "Fight");
    EXPECT_EQ(paper.currHealth, 100.0f);
}

TEST_F(SandboxItemTest, AUnitWithoutAnAgentNeverWalks) {
    PlaceUnit(ITEM_TYPE::ALLIES, {0, 0, 5});
    SandboxItem& stuck = PlaceUnit(ITEM_TYPE::ENEMIES, {0, 0, 0}, 2);
    manager->Fight();
    Simulate(1.0f);
    EXPECT_NE(stuck.target.get(), nullptr);
    EXPECT_EQ(stuck.state, ITEM_STATE::IDLE);
    // Compared exactly, since without an agent nothing should shift the unit at all, even with a
    // target five units away.
    EXPECT_EQ(stuck.transform().position(), Vec3(0.0f));
}

TEST_F(SandboxItemTest, ABurningUnitLosesOneHealthPerTickUntilItDies) {
    // The variant without an animator, so that no death animation delays the return to the pool.
    SandboxItem& paper = PlaceUnit(ITEM_TYPE::PAPER, {0, 0, 0}, 1);
    GameObject& fire = world().createObject("Fire");
    paper.fireEffect = &fire;
    // Called once the effect is attached, so that this life starts with the fire switched off.
    paper.Init(false);
    EXPECT_FALSE(fire.activeSelf());
    paper.Flaming();
    // A second call on a burning unit must not add a second burn: ticks at double rate would kill
    // it well before the 700 frames demanded below.
    paper.Flaming();
    EXPECT_TRUE(fire.activeSelf());
    // Ticks come 0.1 s plus one frame apart: 7 or 8 frames at 60 Hz.
    const int frames = FramesUntil([&] { return paper.Dead; });
    // 100 health at one per tick takes 100 ticks. 0.1 s is 6 frames, plus one makes 7, and
    // rounding can add another.
    EXPECT_GE(frames, 100 * 7);
    EXPECT_LE(frames, 100 * 8 + 1);
    EXPECT_NEAR(paper.flamTime, static_cast<float>(frames - 1) / 60.0f, 0.05f);
    // No animator: back in the pool in the frame its death was found.
    EXPECT_FALSE(paper.gameObject().activeSelf());
    EXPECT_TRUE(manager->allItems.empty());
}

TEST_F(SandboxItemTest, DeathClearsTheKillersTargetAndRecyclesAfterTheAnimation) {
    SandboxItem& enemy = PlaceUnit(ITEM_TYPE::ENEMIES, {0, 0, 0});
    SandboxItem& ally = PlaceUnit(ITEM_TYPE::ALLIES, {3, 0, 0});
    manager->Fight();
    Step(2);
    ASSERT_EQ(ally.target.get(), &enemy.transform());
    // Held still for a frame, so that it does not look again at once.
    ally.fighting = false;
    // Far more than the full health of 100. Naming the ally as the attacker is what lets the death
    // clear that ally's target.
    enemy.Hurt(&ally.gameObject(), 1000.0f);
    Step();
    EXPECT_TRUE(enemy.Dead);
    EXPECT_EQ(enemy.state, ITEM_STATE::DEATH);
    EXPECT_EQ(ally.target.get(), nullptr);
    ally.fighting = true;
    Step();
    EXPECT_EQ(AnimState(enemy), "Death");
    // Still listed, and chosen again by the killer, while it dies.
    EXPECT_EQ(ally.target.get(), &enemy.transform());
    // The return is due two seconds after the death. The 1.9 s here and the 0.2 s below fall on
    // either side of it, and until then the dying enemy still counts, so the fight goes on.
    Simulate(1.9f);
    EXPECT_TRUE(enemy.gameObject().activeSelf());
    EXPECT_TRUE(manager->fighting);
    Simulate(0.2f);
    EXPECT_FALSE(enemy.gameObject().activeSelf());
    EXPECT_FALSE(enemy.Inited);
    EXPECT_TRUE(manager->enemyItems.empty());
    // Taking the last enemy off the list ends the fight for everyone, so the ally stops as well
    // and is idle two frames later.
    EXPECT_FALSE(manager->fighting) << "the last enemy is gone";
    EXPECT_FALSE(ally.fighting);
    Step(2);
    EXPECT_EQ(ally.state, ITEM_STATE::IDLE);
}

TEST_F(SandboxItemTest, ANewLifeIsNotTakenAwayByTheErasedOnesPendingReturn) {
    SandboxItem& enemy = PlaceUnit(ITEM_TYPE::ENEMIES, {0, 0, 0});
    // This variant has an animator, so its return to the pool is now pending for about two
    // seconds.
    enemy.Hurt(nullptr, 1000.0f);
    Step();
    ASSERT_TRUE(enemy.Dead);
    manager->Erase();
    Simulate(0.5f);
    // Only half a second has passed, so the old return would still come due during this new life.
    SandboxItem& again = PlaceUnit(ITEM_TYPE::ENEMIES, {2, 0, 0});
    ASSERT_EQ(&again, &enemy) << "the pool hands out the same copy";
    // Runs well past the moment when the first life's return was due.
    Simulate(3.0f);
    EXPECT_TRUE(again.gameObject().activeSelf());
    EXPECT_TRUE(again.Inited);
    EXPECT_EQ(manager->enemyItems.size(), 1u);
}

TEST_F(SandboxItemTest, AUnitWhoseTargetLeftIdlesAndTakesTheNearestRemaining) {
    SandboxItem& ally = PlaceUnit(ITEM_TYPE::ALLIES, {0, 0, 0});
    SandboxItem& near = PlaceUnit(ITEM_TYPE::PAPER, {4, 0, 0});
    SandboxItem& far = PlaceUnit(ITEM_TYPE::PAPER, {-9, 0, 0});
    manager->Fight();
    Step(3);
    ASSERT_EQ(ally.target.get(), &near.transform());
    ASSERT_EQ(ally.state, ITEM_STATE::MOVE);
    game::PoolMgr::Instance(world()).Push(near.gameObject());
    Step();
    EXPECT_EQ(ally.state, ITEM_STATE::IDLE);
    // The manager still lists it until it is cleared.
    EXPECT_EQ(ally.target.get(), &near.transform());
    manager->ClearItem(near);
    Step();
    EXPECT_EQ(ally.target.get(), &far.transform());
}

TEST_F(SandboxItemTest, InitStartsAFreshLifeButKeepsTargetAndCountdown) {
    game::DataMgr::Volume(world().services(), 40);
    SandboxItem& ally = PlaceUnit(ITEM_TYPE::ALLIES, {0, 0, 0});
    auto& sound = ally.gameObject().addComponent<engine::SoundPlayer>();
    sound.setClip(std::make_shared<engine::AudioClip>("Steps", std::vector<float>(4800, 0.1f)));
    sound.setEnabled(false);
    GameObject& other = world().createObject("Other");
    ally.target = &other.transform();
    ally.time = 0.4f;
    ally.CanAttack = true;
    ally.flaming = true;
    ally.flamTime = 3.0f;
    ally.flamInterval = 0.0f;
    ally.Dead = true;
    ally.currHealth = -5.0f;
    ally.attacker = &other;
    ally.state = ITEM_STATE::DEATH;
    ally.Init(true);
    EXPECT_TRUE(ally.fighting);
    EXPECT_TRUE(ally.Inited);
    EXPECT_FALSE(ally.Dead);
    EXPECT_FALSE(ally.CanAttack);
    EXPECT_FALSE(ally.flaming);
    EXPECT_EQ(ally.flamTime, 0.0f);
    EXPECT_FLOAT_EQ(ally.flamInterval, 0.1f);
    EXPECT_EQ(ally.currHealth, 100.0f);
    EXPECT_EQ(ally.attacker.get(), nullptr);
    EXPECT_EQ(ally.state, ITEM_STATE::IDLE);
    EXPECT_EQ(ally.target.get(), &other.transform());
    EXPECT_EQ(ally.time, 0.4f);
    EXPECT_EQ(ally.audioSource.get(), &sound);
    EXPECT_FLOAT_EQ(sound.volume(), 0.1f);
    EXPECT_TRUE(sound.enabled());
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_NE(ally.agentCom.get(), nullptr);
    EXPECT_NE(ally.animatorCom.get(), nullptr);
}

TEST_F(SandboxItemTest, WithoutAManagerAFightingUnitFindsNothingAndSaysSoOnce) {
    SandboxItem& enemy = PlaceUnit(ITEM_TYPE::ENEMIES, {0, 0, 0});
    world().destroy(manager->gameObject());
    Step();
    // A unit made now wakes in a scene without a manager.
    game::PoolMgr::Instance(world()).Get(UnitTemplate({.name = "Stray"}));
    enemy.fighting = true;
    Step(5);
    EXPECT_EQ(enemy.target.get(), nullptr);
    EXPECT_EQ(log.count("SandboxItem on \"Stray(Clone)\": there is no SandboxMgr in the scene"),
              1u);
    EXPECT_EQ(log.count("SandboxItem on \"Enemy(Clone)\": there is no SandboxMgr in the scene"), 0u)
        << "its manager was there when it woke";
    enemy.Hurt(nullptr, 1000.0f);
    enemy.animatorCom.reset();
    Step();
    EXPECT_FALSE(enemy.gameObject().activeSelf()) << "it still goes back to the pool";
}

}  // namespace

namespace {

// The character is off while it flies a ship; an enemy whose reach the ship
// is in strikes the ship instead, at the pace of its contact hits.
TEST_F(SandboxItemTest, AnEnemysContactHitLandsOnTheBoardedShipInItsReachOnly) {
    // No fight is started here. The test grants each blow itself through CanAttack, so the outcome
    // depends only on contact and on who is striking whom.
    SandboxItem& enemy = PlaceUnit(ITEM_TYPE::ENEMIES, {0, 0, 0}, 1);
    GameObject& hull = world().createObject("Ship");
    hull.transform().setPosition({1.2f, 0.5f, 0.0f});
    // Kinematic, so that neither gravity nor a push moves the hull. As a box of size 1 centred at
    // x = 1.2 it spans 0.7 to 1.7, beside the enemy at the origin.
    hull.addComponent<engine::Rigidbody>().setKinematic(true);
    hull.addComponent<engine::BoxCollider>(Vec3(1.0f));
    game::Ship& ship = hull.addComponent<game::Ship>();
    Step();

    // Not boarded: no hit, the blow is still to come.
    enemy.CanAttack = true;
    // Several frames rather than one, to give the physics a step in which to report the contact.
    Step(3);
    EXPECT_EQ(ship.health, 100.0f);
    EXPECT_TRUE(enemy.CanAttack);

    ship.driving = true;
    Step(3);
    EXPECT_EQ(ship.health, 90.0f);
    EXPECT_FALSE(enemy.CanAttack);
    // The hit has restarted the countdown, so the ship is struck no faster than other targets.
    EXPECT_GT(enemy.time, 0.0f);

    // An ally never strikes the player's ship.
    enemy.CanAttack = false;
    // At x = 2.4 the ally is as far from the ship's centre as the enemy is, 1.2 on the other side.
    // What spares the ship is the ally's side, not its distance.
    SandboxItem& ally = PlaceUnit(ITEM_TYPE::ALLIES, {2.4f, 0, 0}, 1);
    ally.CanAttack = true;
    Step(3);
    EXPECT_EQ(ship.health, 90.0f);
}

}  // namespace
