#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/image/Sprite.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "game/core/WeaponType.h"

namespace game {

// A weapon the character can hold: its fire interval, what one shot does by
// its type, the muzzle flash, the reload cycle and the continuous water and
// flame effects while the fire button is held.
class Weapon : public engine::Component {
public:
    // Pickups and the character look weapons up by it.
    int32_t id = 0;
    WEAPON_TYPE type = WEAPON_TYPE::MAIN;
    // Shows the ammunition as "∞" in place of `amount`.
    bool cheat = true;
    int32_t amount = 10;
    // Seconds between shots; 0 or below turns the timed recovery off.
    float shootInterval = 1.0f;
    float bulletSpeed = 100.0f;
    // Travel after which a bullet is recycled.
    float maxDistance = 100.0f;
    int32_t defaultDamage = 10;
    int32_t rewardDamage = 20;
    // The picture the canvas shows while this weapon is in hand.
    engine::SpriteRef icon;
    // The projectile taken from the pool.
    engine::Template bullet;
    // Where projectiles start.
    engine::Handle<engine::GameObject> muzzle;
    engine::Handle<engine::GameObject> flash;
    // Hidden during the reload cycle.
    engine::Handle<engine::GameObject> magazine;
    engine::Handle<engine::SoundPlayer> reloadAudio;
    // The animation set the character uses while this weapon is in hand.
    std::shared_ptr<const engine::AnimatorController> controller;
    // The water gun's two jets; required for a WATER weapon.
    engine::Handle<engine::ParticleEmitter> water1;
    engine::Handle<engine::ParticleEmitter> water2;
    // The continuous flame; required for a FIRE weapon.
    engine::Handle<engine::GameObject> flamethrower;

    // Selects rewardDamage over defaultDamage.
    bool Reward = false;
    // The weapon may fire.
    bool CanShoot = false;
    // Seconds left before the weapon is ready again.
    float currentTime = 0.0f;
    // The shot sound; taken from the weapon's own object when unset.
    engine::Handle<engine::SoundPlayer> audioSource;
    // The wait of the most recent flash.
    std::shared_ptr<engine::WaitRealSeconds> waitSecond;

    void Shoot();
    void ShootState(bool state);
    void SetActiveMagazine(bool active);
    float Damage() const;

protected:
    // Names what the weapon's type requires of the set-up.
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    // Where projectiles start; none while the muzzle or the template is missing.
    const engine::Transform* Muzzle() const;
    // One discharge of each kind; false when the set-up refused it.
    bool ShootFlame();
    bool ShootBullet();
    void PlaceUnit();
    void StartReload();
    void StartFight();
    engine::Routine FlashRoutine();
    // The continuous effects that follow the fire button.
    void SetHeldEffects(bool state);
    void TakeOwnSound();
};

}  // namespace game
