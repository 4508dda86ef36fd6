/*
 * Fires one gun of a ship: each shot shows the flash, launches a pooled bullet from the spawn
 * point, starts a routine that hides the flash again, and plays the sound. Flash and sound don't
 * depend on the bullet, so a gun without one still shows and sounds its shot.
 */
#include "game/vehicles/ShipWeapon.h"

#include "game/core/Loudness.h"
#include "game/core/PoolMgr.h"
#include "game/core/RequiredReferences.h"
#include "game/core/ShowObject.h"
#include "game/weapons/Bullet.h"

namespace game {

void ShipWeapon::Shoot() {
    ShowObject(flash, true);
    if (!bullet.name().empty() && spawn) {
        engine::GameObject& shot =
            PoolMgr::Instance(*this).Get(bullet, spawn->position(), spawn->rotation());
        // Speed, damage and range are handed over on each launch, with this gun's object as the
        // source of the shot.
        if (Bullet* launched = shot.getComponent<Bullet>()) {
            launched->Init(speed_Bullet, damage_Bullet, distance_Bullet, &gameObject());
        }
    }
    waitSecond = std::make_shared<engine::WaitRealSeconds>(0.1f);
    startRoutine(FlashOff(waitSecond));
    if (const auto loudness = Loudness(services()); loudness && audioSource) {
        audioSource->setVolume(*loudness);
        audioSource->play();
    }
}

void ShipWeapon::awake() {
    RequireReferences(*this, "ShipWeapon", {Field("bullet", bullet), Field("spawn", spawn)});
}

void ShipWeapon::start() {
    ShowObject(flash, false);
    audioSource = gameObject().getComponent<engine::SoundPlayer>();
}

// Takes shared ownership of its wait, so the wait outlives a later Shoot that replaces waitSecond.
engine::Routine ShipWeapon::FlashOff(std::shared_ptr<engine::WaitRealSeconds> wait) {
    co_await *wait;
    ShowObject(flash, false);
}

}  // namespace game
