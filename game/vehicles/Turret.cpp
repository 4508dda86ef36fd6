/*
 * Runs a fixed gun through one manning. Enter hides the character, centres the gun and switches
 * the controls; update then turns the pivots from the look pad while `driving` is set; Exit brings
 * the character back and restores the unmanned look. The fire calls only set the weapon's
 * `shooting` flag and handle the sound, so the beam itself is the weapon's work.
 */
#include "game/vehicles/Turret.h"

#include "engine/time/Clock.h"
#include "game/core/GameNews.h"
#include "game/core/Loudness.h"
#include "game/core/RequiredReferences.h"
#include "game/core/ShowObject.h"
#include "game/player/Character.h"
#include "game/player/LookJoystick.h"
#include "game/player/PlayControls.h"
#include "game/vehicles/BeamWeapon.h"

namespace game {

void Turret::Enter() {
    driving = true;
    if (weapon) {
        // Clears a flag left from an earlier manning, so the beam waits for a new press.
        weapon->shooting = false;
    }
    ShowObject(active, true);
    ShowObject(disabled, false);
    // Every manning starts with the gun straight ahead, whatever the last player left.
    if (vertical) {
        vertical->setLocalEulerAngles(engine::Vec3(0.0f));
    }
    if (horizontal) {
        horizontal->setLocalEulerAngles(engine::Vec3(0.0f));
    }
    if (Character* character = Character::Instance.in(*this)) {
        character->gameObject().setActive(false);
    }
    GameNews::of(services()).controlsChanged.raise(GAME_CONTROLS::TURRET);
}

void Turret::Exit() {
    GameNews::of(services()).controlsChanged.raise(GAME_CONTROLS::CHARACTER);
    if (Character* character = Character::Instance.in(*this)) {
        if (exitPoint) {
            // The character is moved before it is activated, so it reappears at the exit point.
            // Without an exit point it stays where it was hidden.
            character->transform().setPosition(exitPoint->position());
        }
        character->gameObject().setActive(true);
    }
    ShowObject(disabled, true);
    ShowObject(active, false);
    if (weapon) {
        weapon->shooting = false;
    }
    driving = false;
}

void Turret::Shoot_Start() {
    if (weapon) {
        weapon->shooting = true;
    }
    const auto loudness = Loudness(services());
    // An empty loudness keeps the gun silent, and a sound already playing is not restarted. The
    // player is enabled before play() because Shoot_Stop ends the sound by disabling it.
    if (loudness && audioSource && !audioSource->isPlaying()) {
        audioSource->setEnabled(true);
        audioSource->setVolume(*loudness);
        audioSource->play();
    }
}

void Turret::Shoot_Stop() {
    if (weapon) {
        weapon->shooting = false;
    }
    if (audioSource) {
        audioSource->setEnabled(false);
    }
}

void Turret::awake() {
    RequireReferences(
        *this, "Turret",
        {Field("weapon", weapon), Field("horizontal", horizontal), Field("vertical", vertical),
         Field("exitPoint", exitPoint),
         InScene("GameCanvas", [this] { return PlayControls::Instance.in(*this) != nullptr; }),
         InScene("Character", [this] { return Character::Instance.in(*this) != nullptr; })});
}

void Turret::start() {
    ShowObject(disabled, true);
    ShowObject(active, false);
    audioSource = gameObject().getComponent<engine::SoundPlayer>();
    if (const PlayControls* controls = PlayControls::Instance.in(*this)) {
        joy_Looked = controls->turretLooked;
    }
}

void Turret::update() {
    if (!driving) {
        return;
    }
    if (!joy_Looked || !horizontal || !vertical) {
        return;
    }
    const float frameTime = service<engine::Clock>().deltaTime();
    // Scaling by the frame time makes the turn independent of frame rate: full input of 1 at speed
    // 100 over a 0.02 s frame gives 2 degrees.
    const float yaw = joy_Looked->Horizontal() * speed_Hor * frameTime;
    const float pitch = joy_Looked->vertical() * speed_Ver * frameTime;
    horizontal->rotate(engine::kVec3Up, yaw, engine::Space::Self);
    vertical->rotate(engine::kVec3Right, -pitch, engine::Space::Self);
}

}  // namespace game
