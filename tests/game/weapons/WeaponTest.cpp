/*
 * Fires weapons in a headless world and checks what one shot or a held trigger changes: the
 * cooldown flag, the launched bullet or flame, sound, muzzle flash, reload states, toast, tutorial
 * step and sandbox fight. The fixture sets up the managers a shot can reach, and its helpers add
 * weapons, toasts and a placement aim on top. Results are read back from public fields, from a
 * search of the scene for active copies and from the captured log. Volume, tutorial step and aim
 * have to be set before the shot that should see them, and time passes only when a test steps the
 * world.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataMgr.h"
#include "game/core/GameState.h"
#include "game/core/MessageMgr.h"
#include "game/core/PoolMgr.h"
#include "game/hud/GameCanvas.h"
#include "game/menus/GuideMgr.h"
#include "game/menus/GuideStep.h"
#include "game/player/Character.h"
#include "game/player/Character_Animation.h"
#include "game/player/LookJoystick.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/FireBullet.h"
#include "game/weapons/GravyTool.h"
#include "game/weapons/Weapon.h"
#include "tests/game/weapons/WeaponsTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::Weapon;
using game::WEAPON_TYPE;

// A weapon of the character, with the toast panel, the tutorial and the
// look pad present as the play scene has them.
class WeaponTest : public testing_support::WeaponsTest {
protected:
    // The base constructor has already added the DataMgr, so the volume can be stored here. The
    // stored 50 is what the sound checks later read back as a player volume of 0.5.
    WeaponTest() {
        game::DataMgr::Volume(world().services(), 50);
        AddToasts();
        GameObject& guide = world().createObject("Guide");
        game::GuideMgr::Instance.take(guide.addComponent<game::GuideMgr>());
        GameObject& canvas = world().createObject("Canvas");
        game::GameCanvas& hub = canvas.addComponent<game::GameCanvas>();
        game::GameCanvas::Instance.take(hub);
        game::LookJoystick& pad = canvas.addComponent<game::LookJoystick>();
        hub.characterLooked = &pad;
        // Counts shootUpEvent calls, which lets a test see whether a shot made the pad let go of
        // the fire button.
        pad.shootUpEvent.add([this] { ++fireReleases; });
    }

    // A weapon object of `type` holding its muzzle 1 unit ahead, pointing along +X.
    Weapon& AddWeapon(WEAPON_TYPE type, const std::string& name = "Rifle") {
        // The sound player and the weapon share one object because Sound() looks for the player on
        // the weapon's own object.
        GameObject& object = world().createObject(name);
        AddSound(object);
        Weapon& weapon = object.addComponent<Weapon>();
        weapon.type = type;
        GameObject& muzzle = world().createObject("Muzzle", &object.transform());
        // The launch checks rest on this pose: shots start at (1, 2, 0) and fly along +X.
        muzzle.transform().setPositionAndRotation(Vec3(1.0f, 2.0f, 0.0f),
                                                  engine::quatLookRotation(Vec3(1.0f, 0.0f, 0.0f)));
        weapon.muzzle = &muzzle;
        // Copies of the two templates carry different names, so ActiveCopy("Flame") and
        // ActiveCopy("Bullet") tell which kind was launched.
        weapon.bullet = type == WEAPON_TYPE::FIRE ? flame : bullet;
        return weapon;
    }

    // Keeps a pointer to the label's Text, so a test can read the shown toast without asking the
    // manager. A label that stays empty means that no toast was shown.
    void AddToasts() {
        engine::RectTransform& canvas = engine::RectTransform::create(world(), "Toasts");
        engine::RectTransform& panel = engine::RectTransform::create(world(), "Content", &canvas);
        engine::RectTransform& label = engine::RectTransform::create(world(), "Message", &panel);
        game::MessageMgr& toasts = canvas.gameObject().addComponent<game::MessageMgr>();
        toasts.content = &panel.gameObject();
        toasts.message = &label.gameObject().addComponent<engine::Text>();
        toastLabel = toasts.message.get();
    }

    // The character holding a placement aim over a concrete floor, or over nothing.
    game::GravyTool& AddAim(bool floor) {
        // The aim is linked to the character by hand. A character made with AddCharacter alone has
        // no gravyTool, which is the case the "is not set" test relies on.
        game::Character& character = AddCharacter();
        game::GravyTool& aim = character.gameObject().addComponent<game::GravyTool>();
        character.gravyTool = &aim;
        // Three rays start 2 units up at x = -1, 0 and 1 and point straight down. The forward axis
        // serves as the up hint because world up is parallel to that direction, and parallel
        // vectors give no defined roll. Naming std::pair in the first entry fixes the element type
        // for the braced entries after it.
        for (auto [node, x] :
             {std::pair{&aim.ray_L, -1.0f}, {&aim.ray_U, 0.0f}, {&aim.ray_R, 1.0f}}) {
            GameObject& ray = world().createObject("Ray");
            ray.transform().setPositionAndRotation(
                Vec3(x, 2.0f, 0.0f),
                engine::quatLookRotation(Vec3(0.0f, -1.0f, 0.0f), engine::kVec3Forward));
            *node = &ray;
        }
        if (floor) {
            // The box is 1 high and centred at y = -0.5, so its top face lies at y = 0. The
            // placement test therefore expects the item at the origin, right below the middle ray.
            Block("Floor", "Concrete", Vec3(0.0f, -0.5f, 0.0f), Vec3(10.0f, 1.0f, 10.0f));
        }
        // The floor and the rays go through one physics step before the caller can fire at them.
        PhysicsSteps();
        return aim;
    }

    game::GameState& Tutorial() { return game::GameState::of(world().services()); }

    static engine::SoundPlayer& Sound(const Weapon& weapon) {
        return *weapon.gameObject().getComponent<engine::SoundPlayer>();
    }

    // The explosion and blood templates stay empty because these tests look at the launch and not
    // at a hit.
    const engine::Template bullet = BulletTemplate({}, {});
    const engine::Template flame{"Flame", [](GameObject& root) {
                                     root.addComponent<engine::SphereCollider>(0.1f);
                                     root.addComponent<engine::Rigidbody>().setUseGravity(false);
                                     root.addComponent<game::FireBullet>();
                                 }};
    // Default initializers run before the constructor body, so this nullptr does not overwrite the
    // pointer that AddToasts stores.
    engine::Text* toastLabel = nullptr;
    int fireReleases = 0;
};

// With an interval of 0.5 the weapon is still waiting after 0.45 s and ready after 0.55 s. With an
// interval of 0 no timer brings it back, and only disabling and enabling the weapon does.
TEST_F(WeaponTest, AShotCoolsDownForItsIntervalAndWithoutOneUntilEnabledAgain) {
    for (const float interval : {0.5f, 0.0f}) {
        Weapon& weapon = AddWeapon(WEAPON_TYPE::OTHER);
        weapon.shootInterval = interval;
        EXPECT_TRUE(weapon.CanShoot) << "ready once enabled";
        weapon.Shoot();
        EXPECT_FALSE(weapon.CanShoot);
        EXPECT_EQ(weapon.currentTime, interval);
        Simulate(0.45f);
        EXPECT_FALSE(weapon.CanShoot) << interval;
        Simulate(0.1f);
        EXPECT_EQ(weapon.CanShoot, interval > 0.0f) << interval;
        // Two more seconds rule out a late recovery of the weapon with the zero interval.
        Simulate(2.0f);
        EXPECT_EQ(weapon.CanShoot, interval > 0.0f) << interval;

        // Disabling clears the flag even on a weapon that had cooled down, and enabling sets it
        // whatever the interval is.
        weapon.gameObject().setActive(false);
        EXPECT_FALSE(weapon.CanShoot);
        weapon.gameObject().setActive(true);
        EXPECT_TRUE(weapon.CanShoot) << interval;
        world().destroy(weapon.gameObject());
    }
}

TEST_F(WeaponTest, AMainShotLaunchesAPooledBulletFromTheMuzzleWithItsDamage) {
    for (const bool reward : {false, true}) {
        Weapon& weapon = AddWeapon(WEAPON_TYPE::MAIN);
        weapon.bulletSpeed = 150.0f;
        weapon.maxDistance = 40.0f;
        weapon.Reward = reward;
        weapon.Shoot();

        GameObject* shot = ActiveCopy("Bullet");
        ASSERT_NE(shot, nullptr);
        const game::Bullet& flying = *shot->getComponent<game::Bullet>();
        EXPECT_TRUE(flying.inited);
        // No frame has run since the shot, so the start position can be compared exactly with the
        // muzzle's.
        EXPECT_EQ(flying.initPos, Vec3(1.0f, 2.0f, 0.0f));
        EXPECT_EQ(flying.speed, 150.0f);
        EXPECT_EQ(flying.distance, 40.0f);
        // Reward doubles the damage of a main shot from 10 to 20.
        EXPECT_EQ(flying.damage, reward ? 20.0f : 10.0f);
        EXPECT_EQ(flying.attacker.get(), &weapon.gameObject());
        // The velocity is the muzzle's forward direction times bulletSpeed: (1, 0, 0) * 150 =
        // (150, 0, 0). The small tolerance absorbs rounding in the rotation.
        EXPECT_LT(glm::distance(flying.rigidbody->velocity(), Vec3(150.0f, 0.0f, 0.0f)), 1e-3f);
        EXPECT_TRUE(Sound(weapon).isPlaying());
        EXPECT_FLOAT_EQ(Sound(weapon).volume(), 0.5f);
        // The bullet goes back to the pool before the next pass. If it stayed active, ActiveCopy
        // could return it in place of the bullet with the doubled damage.
        game::PoolMgr::Instance(world()).Push(*shot);
        world().destroy(weapon.gameObject());
        Step();
    }
}

TEST_F(WeaponTest, TheFlashShowsForATenthOfASecond) {
    Weapon& weapon = AddWeapon(WEAPON_TYPE::MAIN);
    GameObject& flash = world().createObject("Flash", &weapon.transform());
    weapon.flash = &flash;
    // The flash was assigned after the weapon had been enabled, so the weapon is switched off and
    // on to run its enable step with the field set.
    weapon.gameObject().setActive(false);
    weapon.gameObject().setActive(true);
    EXPECT_FALSE(flash.activeSelf()) << "off whenever the weapon is enabled";
    weapon.Shoot();
    EXPECT_TRUE(flash.activeSelf());
    // The two checks sit on either side of 0.1 s: the flash is still on at 0.05 s and off at 0.15
    // s.
    Simulate(0.05f);
    EXPECT_TRUE(flash.activeSelf());
    Simulate(0.1f);
    EXPECT_FALSE(flash.activeSelf());
}

// An animator whose layer `layers - 1` has the states "Idle" and `state`.
engine::Animator& AddAnimator(GameObject& object, int layers, const char* state) {
    auto controller = std::make_shared<engine::AnimatorController>(object.name());
    for (int layer = 0; layer < layers; ++layer) {
        controller->addLayer("Layer" + std::to_string(layer));
        controller->addState(layer, {.name = "Idle"});
        // Layer 3 gets "Fire" in place of `state`. With 5 layers, layers 0, 1, 2 and 4 hold
        // "Reload" and layer 3 holds "Fire"; with 1 layer, layer 0 holds "Reload".
        controller->addState(layer, {.name = layer == 3 ? "Fire" : state});
    }
    engine::Animator& animator = object.addComponent<engine::Animator>();
    animator.setController(controller);
    return animator;
}

TEST_F(WeaponTest, WeaponFiveReloadsAfterEveryShotAndSilenceStartsNoSound) {
    game::Character& character = AddCharacter();
    GameObject& model = world().createObject("Model", &character.transform());
    // The body needs five layers because the shot plays "Fire" on layer 3 and "Reload" on layer 4.
    engine::Animator& body = AddAnimator(model, 5, "Reload");
    character.animation = &model.addComponent<game::Character_Animation>();
    for (const int volume : {50, 0}) {
        game::DataMgr::Volume(world().services(), volume);
        Weapon& weapon = AddWeapon(WEAPON_TYPE::MAIN, "Pistol");
        // The id selects the reload after the shot, which hides the magazine and starts "Reload"
        // on both the character and the gun.
        weapon.id = 5;
        GameObject& magazine = world().createObject("Magazine", &weapon.transform());
        weapon.magazine = &magazine;
        GameObject& reload = world().createObject("ReloadSound", &weapon.transform());
        weapon.reloadAudio = &AddSound(reload);
        engine::Animator& gun = AddAnimator(weapon.gameObject(), 1, "Reload");
        weapon.Shoot();

        EXPECT_FALSE(magazine.activeSelf());
        // The next state is read before any frame runs, while the transitions started by the shot
        // still lie ahead.
        EXPECT_EQ(body.nextStateName(3), "Fire");
        EXPECT_EQ(body.nextStateName(4), "Reload");
        EXPECT_EQ(gun.nextStateName(0), "Reload");
        // At volume 0 neither player is started at all, rather than being started with no
        // loudness.
        EXPECT_EQ(weapon.reloadAudio->isPlaying(), volume > 0) << "Volume " << volume;
        EXPECT_EQ(Sound(weapon).isPlaying(), volume > 0) << "Volume " << volume;
        // The shot leaves the magazine hidden until SetActiveMagazine(true) is called.
        weapon.SetActiveMagazine(true);
        EXPECT_TRUE(magazine.activeSelf());
        world().destroy(weapon.gameObject());
        Step(10);
    }
}

TEST_F(WeaponTest, AFlameShotLaunchesAPooledFlameFromTheMuzzle) {
    Weapon& weapon = AddWeapon(WEAPON_TYPE::FIRE);
    weapon.Shoot();
    GameObject* shot = ActiveCopy("Flame");
    ASSERT_NE(shot, nullptr);
    // A flame carries FireBullet and no Bullet, so its launch shows in that component's own flag.
    EXPECT_TRUE(shot->getComponent<game::FireBullet>()->inited);
    EXPECT_EQ(shot->transform().position(), Vec3(1.0f, 2.0f, 0.0f));
    EXPECT_FALSE(weapon.CanShoot);
}

TEST_F(WeaponTest, AShotWithoutMuzzleOrBulletIsLoggedOnceAndOnlyCoolsDown) {
    // The first pass lacks the muzzle and the second the bullet. Each weapon has its own object
    // name, so the log lines can be counted apart.
    for (const bool withMuzzle : {false, true}) {
        Weapon& weapon = AddWeapon(WEAPON_TYPE::MAIN, withMuzzle ? "NoBullet" : "NoMuzzle");
        if (withMuzzle) {
            weapon.bullet = {};
        } else {
            weapon.muzzle.reset();
        }
        weapon.Shoot();
        Step(2);
        // The flag is raised by hand so that the check after the next shot proves a new cooldown.
        // Otherwise it could still be false from the first shot.
        weapon.CanShoot = true;
        weapon.Shoot();
        EXPECT_FALSE(weapon.CanShoot);
        EXPECT_EQ(ActiveCopy("Bullet"), nullptr);
        // The missing field stops the shot before its sound, although the weapon has a player and
        // the volume is 50.
        EXPECT_FALSE(Sound(weapon).isPlaying());
    }
    // Each weapon fired twice, so a count of 1 shows that the message is not repeated with each
    // shot.
    EXPECT_EQ(log.count("Weapon on \"NoMuzzle\": the field muzzle is not set"), 1u);
    EXPECT_EQ(log.count("Weapon on \"NoBullet\": the field bullet is not set"), 1u);
}

TEST_F(WeaponTest, WithoutTheSandboxManagerShotsStillFly) {
    Weapon& rifle = AddWeapon(WEAPON_TYPE::MAIN);
    rifle.Shoot();
    // The second shot would bring out a complaint that is raised only once the weapon has already
    // fired.
    rifle.Shoot();
    EXPECT_NE(ActiveCopy("Bullet"), nullptr);
    EXPECT_FALSE(log.contains("error"));
}

TEST_F(WeaponTest, ThePlacementGunWithoutAClearSpotShowsTheToastAndCoolsDown) {
    // Without a floor the rays meet nothing, so there is no spot to place on. The toast appears
    // and the cooldown starts, but the pad is not released.
    AddAim(false);
    Weapon& gun = AddWeapon(WEAPON_TYPE::GRAVY, "GravyGun");
    gun.Shoot();
    EXPECT_EQ(toastLabel->text(), "请选择空旷区域放置");
    EXPECT_FALSE(gun.CanShoot);
    EXPECT_EQ(fireReleases, 0);
}

TEST_F(WeaponTest, ThePlacementGunMovesTheTutorialOnAtItsPlacingSteps) {
    AddAim(true);
    Weapon& gun = AddWeapon(WEAPON_TYPE::GRAVY, "GravyGun");
    struct Case {
        int tip;
        int next;
        int releases;
    };
    using namespace game::GuideStep;
    // At the two placing steps the shot releases the pad once and moves tip_Index on; at
    // OpenAlliesPage it does neither. This test adds no SandboxMgr, so the step moves on because
    // the spot is clear and not because an item was placed.
    for (const Case c : {Case{PlacePaper, ReopenSandbox, 1},
                         {PlaceAlly, TakeMainGun, 1},
                         {OpenAlliesPage, OpenAlliesPage, 0}}) {
        fireReleases = 0;
        Tutorial().tip_Index = c.tip;
        // No frame runs between these shots, yet the second case still counts its release. Shoot()
        // therefore acts even while CanShoot is false, and holding fire back during a cooldown is
        // up to the caller.
        gun.Shoot();
        EXPECT_EQ(fireReleases, c.releases) << "tip " << c.tip;
        EXPECT_EQ(Tutorial().tip_Index, c.next) << "tip " << c.tip;
    }
    EXPECT_EQ(toastLabel->text(), "") << "a clear spot shows no toast";
}

TEST_F(WeaponTest, AMainShotAtTheLastTutorialStepCompletesTheTutorial) {
    // The Guide flag is true while the tutorial is still to be finished. A main shot at
    // TakeMainGun leaves it set, and one at ShootMainGun clears it.
    game::DataMgr::Guide(world().services(), true);
    Tutorial().tip_Index = game::GuideStep::TakeMainGun;
    AddWeapon(WEAPON_TYPE::MAIN).Shoot();
    EXPECT_TRUE(game::DataMgr::Guide(world().services())) << "only the last step";
    Tutorial().tip_Index = game::GuideStep::ShootMainGun;
    AddWeapon(WEAPON_TYPE::MAIN, "Rifle2").Shoot();
    EXPECT_FALSE(game::DataMgr::Guide(world().services()));
}

TEST_F(WeaponTest, ThePlacementGunPlacesAtTheAimAndOnlyBulletsAndFlamesStartTheFight) {
    AddAim(true);
    game::SandboxMgr& sandbox = world().createObject("Sandbox").addComponent<game::SandboxMgr>();
    sandbox.papers.emplace_back("Paper", [](GameObject& root) {
        root.setTag("Enemy");
        root.addComponent<game::SandboxItem>().type = game::ITEM_TYPE::PAPER;
    });
    // ItemType and ItemIndex choose what the gun places: here entry 0 of the sandbox's papers, the
    // template added above.
    game::GameState::of(world().services()).ItemType = game::ITEM_TYPE::PAPER;
    game::GameState::of(world().services()).ItemIndex = 0;
    Step();
    AddWeapon(WEAPON_TYPE::GRAVY, "GravyGun").Shoot();
    ASSERT_EQ(sandbox.allItems.size(), 1u);
    // The middle ray at x = 0 meets the floor's top face at y = 0, which gives the origin.
    EXPECT_LT(glm::distance(sandbox.allItems[0]->transform().position(), Vec3(0.0f)), 1e-4f);

    struct Case {
        WEAPON_TYPE type;
        bool fights;
    };
    for (const Case c : {Case{WEAPON_TYPE::GRAVY, false},
                         {WEAPON_TYPE::SERINGE, false},
                         {WEAPON_TYPE::OTHER, false},
                         {WEAPON_TYPE::MAIN, true},
                         {WEAPON_TYPE::FIRE, true}}) {
        // The fight is stopped before each shot, so a flag left over from MAIN cannot make the
        // FIRE case pass.
        sandbox.StopFight();
        Weapon& weapon = AddWeapon(c.type, std::string(game::ToString(c.type)));
        weapon.Shoot();
        EXPECT_EQ(sandbox.fighting, c.fights) << game::ToString(c.type);
        world().destroy(weapon.gameObject());
        Step();
    }
}

// The missing aim is reported under the character's name, because the unset field belongs to the
// Character and not to the weapon.
TEST_F(WeaponTest, ThePlacementGunWithoutItsAimIsLoggedOnce) {
    AddCharacter();
    Weapon& gun = AddWeapon(WEAPON_TYPE::GRAVY, "GravyGun");
    gun.Shoot();
    Step(2);
    // As with the missing muzzle, raising the flag makes the last check show that the second shot
    // starts a cooldown of its own.
    gun.CanShoot = true;
    gun.Shoot();
    EXPECT_EQ(log.count("Character on \"Player\": the field gravyTool is not set"), 1u);
    EXPECT_FALSE(gun.CanShoot);
}

TEST_F(WeaponTest, HoldingFireRunsTheFlameOrTheJetsWithTheirLoopingSound) {
    Weapon& thrower = AddWeapon(WEAPON_TYPE::FIRE, "Flamethrower");
    GameObject& fire = world().createObject("Fire", &thrower.transform());
    thrower.flamethrower = &fire;
    Weapon& hose = AddWeapon(WEAPON_TYPE::WATER, "WaterGun");
    GameObject& jet1 = world().createObject("Water1", &hose.transform());
    GameObject& jet2 = world().createObject("Water2", &hose.transform());
    hose.water1 = &jet1.addComponent<engine::ParticleEmitter>();
    hose.water2 = &jet2.addComponent<engine::ParticleEmitter>();
    Weapon& rifle = AddWeapon(WEAPON_TYPE::MAIN);
    // Enabling a weapon hides its held effects. The fields were filled in after the weapons were
    // first enabled, so both are switched off and on to apply this.
    for (Weapon* weapon : {&thrower, &hose}) {
        weapon->gameObject().setActive(false);
        weapon->gameObject().setActive(true);
    }
    EXPECT_FALSE(fire.activeSelf());
    EXPECT_FALSE(jet1.activeSelf());

    for (Weapon* weapon : {&thrower, &hose}) {
        weapon->ShootState(true);
        EXPECT_TRUE(Sound(*weapon).isPlaying()) << weapon->gameObject().name();
        EXPECT_TRUE(Sound(*weapon).loop());
        EXPECT_FLOAT_EQ(Sound(*weapon).volume(), 0.5f);
    }
    EXPECT_TRUE(fire.activeSelf());
    EXPECT_TRUE(jet1.activeSelf() && jet2.activeSelf());
    // Holding fire on a MAIN weapon starts nothing here; its sound belongs to the single shot.
    rifle.ShootState(true);
    EXPECT_FALSE(Sound(rifle).isPlaying()) << "other weapons have no held sound";

    for (Weapon* weapon : {&thrower, &hose}) {
        weapon->ShootState(false);
        // Letting go disables the player component instead of only stopping the clip.
        EXPECT_FALSE(Sound(*weapon).enabled());
    }
    EXPECT_FALSE(fire.activeSelf());
    EXPECT_FALSE(jet1.activeSelf() || jet2.activeSelf());

    // Silence affects the sound alone: the flame still shows on button down.
    game::DataMgr::Volume(world().services(), 0);
    thrower.ShootState(true);
    EXPECT_TRUE(fire.activeSelf());
    EXPECT_FALSE(Sound(thrower).enabled()) << "silence disables the sound on button down";
}

}  // namespace

namespace {

TEST(WeaponTypeTest, EachKindIsNamedAfterItsMemberAndOthersAreNot) {
    EXPECT_EQ(game::ToString(game::WEAPON_TYPE::GRAVY), "GRAVY");
    EXPECT_EQ(game::ToString(game::WEAPON_TYPE::SERINGE), "SERINGE");
    EXPECT_EQ(game::ToString(game::WEAPON_TYPE::OTHER), "OTHER");
    // A number that belongs to no kind gives an empty name instead of an error.
    EXPECT_EQ(game::ToString(static_cast<game::WEAPON_TYPE>(6)), "");
}

}  // namespace
