/*
 * Fires a held weapon according to its type: a flame, a bullet or a request to place a unit. Shoot
 * starts the cooldown and picks the branch, and update counts the cooldown down until CanShoot is
 * set again. ShootState separately switches the lasting effects and looped sound of the flame and
 * water types. Results leave through the game news, and the character's animations go through the
 * WeaponHolder.
 */
#include "game/weapons/Weapon.h"

#include "engine/anim/Animator.h"
#include "engine/time/Clock.h"
#include "game/core/GameNews.h"
#include "game/core/Loudness.h"
#include "game/core/MessageMgr.h"
#include "game/core/PoolMgr.h"
#include "game/core/RequiredReferences.h"
#include "game/core/ShowObject.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/FireBullet.h"
#include "game/weapons/GravyTool.h"
#include "game/weapons/WeaponHolder.h"

namespace game {

namespace {

// The id of the weapon that reloads after every shot.
constexpr int32_t kReloadingWeaponId = 5;
constexpr float kCrossFadeLength = 0.05f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kNoSpotToastSeconds = 2.0f;

void CrossFadeCharacter(const engine::Component& weapon, const char* state, int layer) {
    if (WeaponHolder* holder = WeaponHolder::Instance.in(weapon)) {
        holder->CrossFade(state, kCrossFadeLength, layer, 0.0f);
    }
}

}  // namespace

// Does not test CanShoot itself, so the caller must do so before calling.
void Weapon::Shoot() {
    // Every shot cools down, also one the rest of the shot refuses.
    CanShoot = false;
    currentTime = shootInterval;
    switch (type) {
        case WEAPON_TYPE::FIRE:
            // A fight is requested only when a shot really left the muzzle; placing a unit never
            // requests one.
            if (ShootFlame()) {
                StartFight();
            }
            break;
        case WEAPON_TYPE::MAIN:
            if (ShootBullet()) {
                StartFight();
            }
            break;
        case WEAPON_TYPE::GRAVY:
            PlaceUnit();
            break;
        case WEAPON_TYPE::SERINGE:
        case WEAPON_TYPE::WATER:
        case WEAPON_TYPE::OTHER:
            break;
    }
}

void Weapon::awake() {
    const auto fires = [this] { return type == WEAPON_TYPE::MAIN || type == WEAPON_TYPE::FIRE; };
    const auto holds = [this] { return type == WEAPON_TYPE::FIRE || type == WEAPON_TYPE::WATER; };
    // Each check passes for types that do not use the field, so a GRAVY weapon is asked only for
    // the Character.
    RequireReferences(
        *this, "Weapon",
        {Field("bullet", [this, fires] { return !fires() || !bullet.name().empty(); }),
         Field("muzzle", [this, fires] { return !fires() || muzzle; }),
         Field("flamethrower", [this] { return type != WEAPON_TYPE::FIRE || flamethrower; }),
         Field("water1", [this] { return type != WEAPON_TYPE::WATER || water1; }),
         Field("water2", [this] { return type != WEAPON_TYPE::WATER || water2; }),
         Field("audioSource",
               [this, holds] {
                   return !holds() || audioSource || getComponent<engine::SoundPlayer>();
               }),
         InScene("Character", [this] {
             return type != WEAPON_TYPE::GRAVY || WeaponHolder::Instance.in(*this);
         })});
}

// Null when either the muzzle or the bullet template is unset, so both shooting methods can stop
// before any sound, news or pooled object.
const engine::Transform* Weapon::Muzzle() const {
    const engine::GameObject* start = muzzle.get();
    return start && !bullet.name().empty() ? &start->transform() : nullptr;
}

bool Weapon::ShootFlame() {
    const engine::Transform* start = Muzzle();
    if (!start) {
        return false;
    }
    GameNews::of(services()).shotFired.raise(type);
    engine::GameObject& flame = PoolMgr::Instance(*this).Get(bullet);
    // The flame must be placed before Init, which reads its position and direction for the flight.
    flame.transform().setPositionAndRotation(start->position(), start->rotation());
    if (FireBullet* fire = flame.getComponent<FireBullet>()) {
        fire->Init();
    }
    return true;
}

bool Weapon::ShootBullet() {
    const engine::Transform* start = Muzzle();
    if (!start) {
        return false;
    }
    if (audioSource) {
        PlayAtVolume(*audioSource);
    }
    GameNews::of(services()).shotFired.raise(type);
    engine::GameObject& shot =
        PoolMgr::Instance(*this).Get(bullet, start->position(), start->rotation());
    if (Bullet* projectile = shot.getComponent<Bullet>()) {
        // The weapon's own object is passed as the attacker that the hit is credited to.
        projectile->Init(bulletSpeed, Damage(), maxDistance, &gameObject());
    }
    if (flash) {
        startRoutine(FlashRoutine());
    }
    CrossFadeCharacter(*this, "Fire", 3);
    // This weapon starts its reload right after the fire animation; the shot still counts as
    // fired.
    if (id == kReloadingWeaponId) {
        StartReload();
    }
    return true;
}

void Weapon::StartReload() {
    // The magazine stays hidden until SetActiveMagazine(true) is called.
    SetActiveMagazine(false);
    CrossFadeCharacter(*this, "Reload", 4);
    if (engine::Animator* own = gameObject().getComponent<engine::Animator>()) {
        own->crossFade("Reload", kCrossFadeLength, 0, 0.0f);
    }
    // Loudness serves only as an on/off test here: an empty value keeps the reload silent.
    if (reloadAudio && Loudness(services())) {
        reloadAudio->play();
    }
}

void Weapon::PlaceUnit() {
    WeaponHolder* holder = WeaponHolder::Instance.in(*this);
    GravyTool* aim = holder ? holder->PlacementAim() : nullptr;
    if (!aim) {
        return;
    }
    if (audioSource) {
        PlayAtVolume(*audioSource);
    }
    // CanGravy must run before GravyPos, which returns the middle hit kept by that check. A
    // refused spot shows a message and raises no news.
    if (!aim->CanGravy()) {
        if (MessageMgr* messages = MessageMgr::Instance.in(*this)) {
            messages->Show("请选择空旷区域放置", kNoSpotToastSeconds);
        }
        return;
    }
    GameNews& news = GameNews::of(services());
    news.shotFired.raise(type);
    news.placeRequested.raise(aim->GravyPos());
}

void Weapon::StartFight() {
    GameNews::of(services()).fightRequested.raise();
}

engine::Routine Weapon::FlashRoutine() {
    ShowObject(flash, true);
    waitSecond = std::make_shared<engine::WaitRealSeconds>(kFlashSeconds);
    // Each routine keeps its own wait: a later shot replaces waitSecond.
    const std::shared_ptr<engine::WaitRealSeconds> wait = waitSecond;
    // The local pointer keeps the awaited object alive while the routine is suspended, even after
    // waitSecond points to a newer one.
    co_await *wait;
    ShowObject(flash, false);
}

// Called with true when holding starts and false when it ends. For types other than FIRE and WATER
// it only makes sure the sound player is looked up.
void Weapon::ShootState(bool state) {
    TakeOwnSound();
    if (type != WEAPON_TYPE::FIRE && type != WEAPON_TYPE::WATER) {
        return;
    }
    // The effects switch before the sound is considered, so a muted or missing player still leaves
    // the flame or water visible.
    SetHeldEffects(state);
    engine::SoundPlayer* sound = audioSource.get();
    if (!sound) {
        return;
    }
    // The player is disabled both on release and when there is no loudness. Looping keeps the
    // sound going until then.
    if (const auto loudness = Loudness(services()); state && loudness) {
        sound->setVolume(*loudness);
        sound->setEnabled(true);
        sound->setLoop(true);
        sound->play();
    } else {
        sound->setEnabled(false);
    }
}

void Weapon::SetHeldEffects(bool state) {
    if (type == WEAPON_TYPE::FIRE) {
        ShowObject(flamethrower, state);
        return;
    }
    for (const auto* jet : {&water1, &water2}) {
        if (engine::ParticleEmitter* emitter = jet->get()) {
            emitter->gameObject().setActive(state);
        }
    }
}

void Weapon::SetActiveMagazine(bool active) {
    ShowObject(magazine, active);
}

float Weapon::Damage() const {
    // Reward replaces the default damage and does not add to it.
    return static_cast<float>(Reward ? rewardDamage : defaultDamage);
}

// Makes the weapon ready at once, whatever cooldown was left, and clears effects that may have
// been on when it was put away.
void Weapon::onEnable() {
    CanShoot = true;
    ShowObject(flash, false);
    ShowObject(flamethrower, false);
    for (const auto* jet : {&water1, &water2}) {
        if (engine::ParticleEmitter* emitter = jet->get()) {
            emitter->gameObject().setActive(false);
        }
    }
    TakeOwnSound();
}

void Weapon::onDisable() {
    CanShoot = false;
    // Hides the flash at once, without relying on a running FlashRoutine to reach its end.
    ShowObject(flash, false);
}

void Weapon::update() {
    // An interval of 0 or below leaves recovery to the reload event or the next enabling.
    if (shootInterval <= 0.0f || CanShoot) {
        return;
    }
    // Readiness comes one update after the count reaches zero. With an interval of 0.5 s and
    // frames of 0.25 s, two updates bring it to 0 and the third sets CanShoot.
    if (currentTime <= 0.0f) {
        CanShoot = true;
    } else {
        currentTime -= service<engine::Clock>().deltaTime();
    }
}

// A player given by the set-up is kept; the lookup only fills an empty handle, so repeated calls
// do no harm.
void Weapon::TakeOwnSound() {
    if (!audioSource) {
        audioSource = gameObject().getComponent<engine::SoundPlayer>();
    }
}

}  // namespace game
