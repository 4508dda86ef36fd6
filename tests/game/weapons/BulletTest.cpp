/*
 * Fires pooled bullets at walls and units in a running physics world and checks what is left
 * afterwards: the effect, the damage and whether the bullet went back to the pool. A shot is taken
 * from the pool, launched with Init and then carried by simulated time; a returned bullet shows as
 * not inited and inactive. Cases that share a simulation stand in lanes 10 units apart along Z, so
 * neither shots nor effects of one lane reach the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CapsuleCollider.h"
#include "game/core/PoolMgr.h"
#include "game/sandbox/SandboxItem.h"
#include "game/weapons/Bullet.h"
#include "tests/game/weapons/WeaponsTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::Bullet;
using game::PoolMgr;

// Bullets fired along +X in a real physics world; the targets stand at x = 7.
class BulletTest : public testing_support::WeaponsTest {
protected:
    // At the usual 100 units per second a bullet is here after 0.07 seconds, well within the 0.2
    // seconds the tests simulate.
    static constexpr float kTargetX = 7.0f;

    // A bullet from the pool at (0, 0, lane), launched along +X.
    Bullet& Fire(float lane, float speed = 100.0f, float range = 500.0f,
                 const engine::Template* from = nullptr) {
        // The rotation turns the bullet's forward axis to +X. A null template means the fixture's
        // plain bullet.
        GameObject& shot =
            PoolMgr::Instance(world()).Get(from ? *from : bullet, Vec3(0.0f, 0.0f, lane),
                                           engine::quatLookRotation(Vec3(1.0f, 0.0f, 0.0f)));
        Bullet& launched = *shot.getComponent<Bullet>();
        // The 10 is the damage of each shot, which takes a unit from 100 to 90.
        launched.Init(speed, 10.0f, range, &shooter);
        return launched;
    }

    // A unit 0.3 m wide in the lane, tagged `tag`.
    game::SandboxItem& Unit(const std::string& tag, float lane) {
        GameObject& unit = world().createObject("Unit " + tag);
        unit.setTag(tag);
        unit.transform().setPosition(Vec3(kTargetX, 0.0f, lane));
        unit.addComponent<engine::CapsuleCollider>(engine::Capsule{0.15f, 1.8f, Vec3(0.0f)});
        game::SandboxItem& item = unit.addComponent<game::SandboxItem>();
        item.currHealth = 100.0f;
        return item;
    }

    GameObject& Wall(const std::string& tag, float lane) {
        return Block("Wall " + tag, tag, Vec3(kTargetX, 0.0f, lane), Vec3(0.2f, 4.0f, 4.0f));
    }

    // The effect left at the target of `lane`.
    GameObject* EffectAt(const std::string& name, float lane) {
        // The search radius of half a unit takes in an effect on the target's near face but none
        // from a neighbouring lane.
        return ActiveCopyNear(name, Vec3(kTargetX, 0.0f, lane), 0.5f);
    }

    GameObject& shooter = world().createObject("Rifle");
    // Both effects are declared before the bullet template because it is built from them, and
    // members are initialised in order of declaration.
    const engine::Template explosion = EffectTemplate("Explosion");
    const engine::Template blood = EffectTemplate("Blood");
    const engine::Template bullet = BulletTemplate(explosion, blood);
};

TEST_F(BulletTest, TheHitLeavesTheEffectOfWhatWasHitAndTheBulletGoesBack) {
    struct Case {
        const char* tag;
        bool unit;
        bool rocket;
        const char* effect;
    };
    // Blood needs both a unit and a plain bullet: a rocket explodes even on an enemy, and a wall
    // explodes even when tagged "Player".
    const Case cases[] = {
        {"Enemy", true, false, "Blood"},       {"Allies", true, false, "Blood"},
        {"Enemy", true, true, "Explosion"},    {"Untagged", false, false, "Explosion"},
        {"Player", false, false, "Explosion"}, {"Concrete", false, false, "Explosion"},
    };
    // Builds the ordinary bullet first and then marks it, so a rocket differs from a bullet in
    // that flag alone.
    const engine::Template rocket("Rocket", [&](GameObject& root) {
        bullet.build(root);
        root.getComponent<Bullet>()->rocket = true;
    });
    std::vector<Bullet*> shots;
    float lane = 0.0f;
    for (const Case& c : cases) {
        if (c.unit) {
            Unit(c.tag, lane);
        } else {
            Wall(c.tag, lane);
        }
        shots.push_back(&Fire(lane, 100.0f, 500.0f, c.rocket ? &rocket : nullptr));
        lane += 10.0f;
    }
    Simulate(0.2f);

    lane = 0.0f;
    for (size_t i = 0; i < shots.size(); ++i, lane += 10.0f) {
        const Case& c = cases[i];
        const std::string what = std::string(c.rocket ? "a rocket" : "a bullet") + " on " + c.tag;
        EXPECT_NE(EffectAt(c.effect, lane), nullptr) << what;
        // The other effect must be absent too, or a bullet showing both would pass. The
        // std::string makes this a comparison of text, not of pointers.
        EXPECT_EQ(EffectAt(c.effect == std::string("Blood") ? "Explosion" : "Blood", lane), nullptr)
            << what;
        EXPECT_FALSE(shots[i]->inited) << what;
        EXPECT_FALSE(shots[i]->gameObject().activeSelf()) << what;
    }
}

// Three units in three lanes share one simulation: an enemy, an ally, and an enemy hit by an
// enemy's bullet.
TEST_F(BulletTest, OnlyAPlayerBulletHurtsAndOnlyAnEnemy) {
    game::SandboxItem& enemy = Unit("Enemy", 0.0f);
    game::SandboxItem& ally = Unit("Allies", 10.0f);
    game::SandboxItem& spared = Unit("Enemy", 20.0f);
    Fire(0.0f);
    Fire(10.0f);
    // Set after the launch but before any time passes, so the flag is in place when the bullet
    // hits.
    Fire(20.0f).enemyBullet = true;
    Simulate(0.2f);

    EXPECT_FLOAT_EQ(enemy.currHealth, 90.0f);
    EXPECT_EQ(enemy.attacker.get(), &shooter);
    EXPECT_FLOAT_EQ(ally.currHealth, 100.0f);
    EXPECT_FLOAT_EQ(spared.currHealth, 100.0f);
    EXPECT_NE(EffectAt("Blood", 20.0f), nullptr) << "an enemy bullet still shows its effect";
}

TEST_F(BulletTest, ABulletExactlyAtItsRangeFliesOnAndGoesBackOneStepBeyond) {
    // With zero speed the bullet stays where the test puts it, so its distance from the start is
    // exact: 5 is not yet beyond a range of 5, while 5.01 is.
    Bullet& shot = Fire(0.0f, 0.0f, 5.0f);
    shot.transform().setPosition(Vec3(5.0f, 0.0f, 0.0f));
    PhysicsSteps();
    EXPECT_TRUE(shot.inited);
    EXPECT_TRUE(shot.gameObject().activeSelf());

    shot.transform().setPosition(Vec3(5.01f, 0.0f, 0.0f));
    PhysicsSteps();
    EXPECT_FALSE(shot.inited);
    EXPECT_FALSE(shot.gameObject().activeSelf());
    EXPECT_EQ(ActiveCopy("Explosion"), nullptr) << "running out of range shows nothing";
}

// At 300 units per second a hundredth of a second covers 3 units, many times the wall's thickness
// of 0.2, so looking only at the bullet's successive positions could miss the wall.
TEST_F(BulletTest, FastBulletsHitAThinWallAndASlimUnit) {
    Wall("Untagged", 0.0f);
    Unit("Allies", 10.0f);
    for (const float speed : {100.0f, 300.0f}) {
        Bullet& atWall = Fire(0.0f, speed);
        Bullet& atUnit = Fire(10.0f, speed);
        Simulate(0.2f);
        for (Bullet* shot : {&atWall, &atUnit}) {
            EXPECT_FALSE(shot->inited) << speed << " units/s";
            // A bullet that had passed through before being stopped would be beyond the target's
            // centre.
            EXPECT_LT(shot->transform().position().x, kTargetX) << speed << " units/s";
        }
        GameObject* spark = EffectAt("Explosion", 0.0f);
        GameObject* splash = EffectAt("Blood", 10.0f);
        ASSERT_NE(spark, nullptr) << speed << " units/s";
        ASSERT_NE(splash, nullptr) << speed << " units/s";
        EXPECT_LT(spark->transform().position().x, kTargetX) << "on the near side";
        // Clears the effects away, so that the next speed cannot pass on those of this one.
        PoolMgr::Instance(world()).Push(*spark);
        PoolMgr::Instance(world()).Push(*splash);
    }
}

TEST_F(BulletTest, ABulletNotLaunchedIgnoresWhatItTouches) {
    Wall("Untagged", 0.0f);
    // Taken from the pool without Init. At x = 6.9 it already touches the wall's near face, so
    // only the missing launch keeps it from hitting.
    GameObject& idle = PoolMgr::Instance(world()).Get(bullet, Vec3(kTargetX - 0.1f, 0.0f, 0.0f));
    PhysicsSteps(3);
    EXPECT_TRUE(idle.activeSelf());
    EXPECT_EQ(ActiveCopy("Explosion"), nullptr);
}

}  // namespace
