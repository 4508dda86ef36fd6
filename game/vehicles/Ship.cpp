/*
 * Runs a boardable ship from placement to destruction. Init readies it, Enter and Exit hand
 * control between the character and the ship, and the button methods just set flags that update
 * reads on the next frame aboard. Damage from any source ends in Hurt, which calls Recycle once
 * when health runs out. Other parts of the game learn of boarding, health, boost and death through
 * GameNews.
 */
#include "game/vehicles/Ship.h"

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "game/core/GameNews.h"
#include "game/core/GameState.h"
#include "game/core/Loudness.h"
#include "game/core/PoolMgr.h"
#include "game/core/RequiredReferences.h"
#include "game/core/ShowObject.h"
#include "game/player/Character.h"
#include "game/player/LookJoystick.h"
#include "game/player/PlayControls.h"
#include "game/vehicles/ShipWeapon.h"

namespace game {

namespace {

// Degrees per second of a held roll button.
constexpr float kRollRate = 40.0f;
// Boost drains 4 per second and refills 1 per second, out of 100.
constexpr float kNitroDrain = 4.0f;
constexpr float kNitroRefill = 1.0f;
// At these rates a full meter gives 25 seconds of boost, and an empty one needs 100 seconds to
// fill.
constexpr float kNitroFull = 100.0f;
constexpr float kBoostFactor = 2.0f;

}  // namespace

bool Ship::HurtBoardedShip(engine::GameObject& hit, float damage) {
    Ship* ship = hit.getComponentInParent<Ship>();
    if (!ship || !ship->driving || ship->death) {
        return false;
    }
    ship->TakeDamage(damage, nullptr);
    return true;
}

void Ship::TakeDamage(float damage, engine::GameObject*) {
    Hurt(damage);
}

// Exit leaves the fire and roll flags as they are, so they are cleared here; otherwise a button
// held at the end of one flight would still act in the next.
void Ship::Enter() {
    driving = true;
    shooting = false;
    rotate_L = false;
    rotate_R = false;
    sprinting = false;
    ShowObject(active, true);
    ShowObject(exhausts, true);
    if (Character* character = Character::Instance.in(*this)) {
        character->gameObject().setActive(false);
    }
    GameNews& news = GameNews::of(services());
    news.shipBoarded.raise(transform(), bs);
    news.healthChanged.raise(false, health);
    news.controlsChanged.raise(GAME_CONTROLS::SHIP);
    if (audioSource) {
        // No loudness value means no engine sound: the source is disabled instead of being played.
        const auto loudness = Loudness(services());
        audioSource->setEnabled(loudness.has_value());
        if (loudness) {
            PlayEngineSound(clip_Deafult, *loudness);
        }
    }
}

void Ship::Exit() {
    GameNews& news = GameNews::of(services());
    news.controlsChanged.raise(GAME_CONTROLS::CHARACTER);
    if (Character* character = Character::Instance.in(*this)) {
        // The character is moved while still inactive, so it first appears at the exit point.
        // Without an exit point it comes back where it was.
        if (exitPoint) {
            character->transform().setPosition(exitPoint->position());
        }
        character->gameObject().setActive(true);
    }
    news.shipLeft.raise();
    if (audioSource) {
        audioSource->setEnabled(false);
    }
    ShowObject(exhausts, false);
    ShowObject(active, false);
    sprinting = false;
    driving = false;
}

void Ship::Shoot_Start() {
    // Drops any wait left over, so the first volley leaves on the next update aboard.
    time = 0.0f;
    shooting = true;
}

void Ship::Shoot_Stop() {
    shooting = false;
}
void Ship::Rotate_Left_Start() {
    rotate_L = true;
}
void Ship::Rotate_Left_Stop() {
    rotate_L = false;
}
void Ship::Rotate_Right_Start() {
    rotate_R = true;
}
void Ship::Rotate_Right_Stop() {
    rotate_R = false;
}

void Ship::Nitro_Start() {
    sprinting = true;
    if (const auto loudness = Loudness(services())) {
        PlayEngineSound(clip_Sprinting, *loudness);
    }
}

// Goes back to the normal engine clip even if the meter ran dry earlier and has already ended the
// boost.
void Ship::Nitro_Stop() {
    sprinting = false;
    if (const auto loudness = Loudness(services())) {
        PlayEngineSound(clip_Deafult, *loudness);
    }
}

// Setting inited lets update run again after Recycle has cleared it, and clearing death lets Hurt
// take effect again.
void Ship::Init() {
    health = 100.0f;
    nitro = kNitroFull;
    inited = true;
    death = false;
    sprinting = false;
    ShowObject(active, false);
    ShowObject(exhausts, false);
    rigidbody = gameObject().getComponent<engine::Rigidbody>();
    if (const PlayControls* controls = PlayControls::Instance.in(*this)) {
        joy_Looked = controls->shipLooked;
        joy_Movement = controls->shipMovement;
    }
    if (!audioSource) {
        audioSource = gameObject().getComponent<engine::SoundPlayer>();
    }
}

// The death flag is set before Recycle, so later hits on a destroyed ship do nothing and it is
// recycled once. Health isn't clamped: a hit of 25 at health 10 announces -15.
void Ship::Hurt(float damage) {
    if (death) {
        return;
    }
    health -= damage;
    if (driving) {
        GameNews::of(services()).healthChanged.raise(false, health);
    }
    if (health <= 0.0f) {
        death = true;
        Recycle();
    }
}

void Ship::awake() {
    RequireReferences(
        *this, "Ship",
        {Field("exitPoint", exitPoint),
         InScene("GameCanvas", [this] { return PlayControls::Instance.in(*this) != nullptr; }),
         InScene("Character", [this] { return Character::Instance.in(*this) != nullptr; })});
}

void Ship::start() {
    Init();
}

void Ship::update() {
    // The boost meter stands still too while nobody is aboard.
    if (!inited || !driving) {
        return;
    }
    const float frameTime = service<engine::Clock>().deltaTime();
    if (bs) {
        UpdateNitroMeter(frameTime);
    }
    if (shooting) {
        FireVolley(frameTime);
    }
    // Turning comes before moving because Move works along the ship's own axes, so a frame's
    // movement already follows its new heading.
    Look(frameTime);
    if (rotate_L || rotate_R) {
        Roll(frameTime);
    }
    Move(frameTime);
}

// The meter may overshoot an end by one step, and the next frame sets it right. At 0.05 with a
// frame of 0.02 s, boosting takes 0.08 and leaves -0.03; if the boost is still held, the following
// frame resets it to 0 and ends the boost.
void Ship::UpdateNitroMeter(float frameTime) {
    if (sprinting) {
        if (nitro > 0.0f) {
            nitro -= kNitroDrain * frameTime;
        } else {
            // The boost ends here; its sound goes on until the button is let go.
            nitro = 0.0f;
            sprinting = false;
        }
    } else if (nitro < kNitroFull) {
        nitro += kNitroRefill * frameTime;
    } else {
        nitro = kNitroFull;
    }
    GameNews::of(services()).nitroChanged.raise(nitro / kNitroFull);
}

// A frame that counts down doesn't fire. With an interval of 0.5 and frames of 0.2 s, the wait
// goes 0.3, 0.1, -0.1, and the volley leaves on the fourth frame.
void Ship::FireVolley(float frameTime) {
    if (time > 0.0f) {
        time -= frameTime;
        return;
    }
    for (const engine::Handle<ShipWeapon>& weapon : weapons) {
        if (weapon) {
            weapon->Shoot();
        }
    }
    time = interval;
}

void Ship::Look(float frameTime) {
    if (!joy_Looked) {
        return;
    }
    const float yaw = joy_Looked->Horizontal() * speed_Rotate * frameTime;
    const float pitch = joy_Looked->vertical() * speed_Rotate * frameTime;
    transform().rotate(engine::kVec3Up, yaw, engine::Space::Self);
    // Pitch turns about the right axis as the yaw has just left it. The sign is flipped so that
    // positive pad input gives a negative turn about that axis.
    transform().rotate(engine::kVec3Right, -pitch, engine::Space::Self);
}

// Holding both buttons adds and subtracts the same angle, so the ship keeps its roll.
void Ship::Roll(float frameTime) {
    engine::Vec3 angles = transform().localEulerAngles();
    if (rotate_L) {
        angles.z += kRollRate * frameTime;
    }
    if (rotate_R) {
        angles.z -= kRollRate * frameTime;
    }
    eulerAngles = angles;
    transform().setLocalEulerAngles(angles);
}

void Ship::Move(float frameTime) {
    const engine::Input& input = service<engine::Input>();
    float horizontal = input.axis("Horizontal");
    float vertical = input.axis("Vertical");
    // The input axes win over the stick, each on its own: the stick fills in just for an axis that
    // reads exactly zero.
    if (horizontal == 0.0f && joy_Movement) {
        horizontal = joy_Movement->horizontal();
    }
    if (vertical == 0.0f && joy_Movement) {
        vertical = joy_Movement->vertical();
    }
    velocity = engine::Vec3(horizontal, 0.0f, vertical);
    const float boost = sprinting ? kBoostFactor : 1.0f;
    // The input isn't normalised, so full input on both axes moves about 1.41 times as fast as on
    // one. Straight ahead at speed 10 with boost, a frame of 0.02 s covers 0.4 units.
    transform().translate(velocity * speed_Move * boost * frameTime, engine::Space::Self);
}

void Ship::Recycle() {
    inited = false;
    // Position and rotation are read before the ship goes back to the pool, since the effects
    // spawned below are placed by them.
    const engine::Vec3 position = transform().position();
    const engine::Quat rotation = transform().rotation();
    if (driving) {
        // The player goes down with the ship, which lets go of the vehicle buttons.
        GameNews::of(services()).playerDied.raise();
        GameState::of(services()).vehicleEvents.ClearAllEvents();
        Character* character = Character::Instance.in(*this);
        if (character && !character->deathObj.name().empty()) {
            PoolMgr::Instance(*this).Get(character->deathObj, position, rotation);
        }
    }
    if (!explosion.name().empty()) {
        PoolMgr::Instance(*this).Get(explosion, position);
    }
    // A ship under a parent is returned as the whole unit, parent included; without one, its own
    // object is pushed.
    engine::Transform* unit = transform().parent();
    PoolMgr::Instance(*this).Push(unit ? unit->gameObject() : gameObject());
}

// Both engine clips share this one source, so starting one replaces the other.
void Ship::PlayEngineSound(const engine::AudioClipRef& clip, float loudness) {
    if (!audioSource) {
        return;
    }
    audioSource->setVolume(loudness);
    audioSource->setClip(clip);
    audioSource->play();
}

}  // namespace game
