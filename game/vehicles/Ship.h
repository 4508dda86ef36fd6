#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Joystick.h"
#include "game/core/Damageable.h"

namespace game {

class LookJoystick;
class ShipWeapon;

// A placed spaceship the player can board: flies by the ship's controls,
// rolls, boosts, fires its guns in volleys, and is destroyed at no health.
class Ship : public engine::Component, public Damageable {
public:
    // Has a boost meter, shown on the canvas.
    bool bs = false;
    float health = 100.0f;
    // Boost meter, 0 to 100.
    float nitro = 100.0f;
    // Units per second at full stick.
    float speed_Move = 10.0f;
    // Degrees per second at full look-pad input.
    float speed_Rotate = 100.0f;
    // Shown where the ship is destroyed; optional.
    engine::Template explosion;
    // Shown only while aboard.
    engine::Handle<engine::GameObject> exhausts;
    // Where the character is put when leaving.
    engine::Handle<engine::Transform> exitPoint;
    // Shown only while aboard.
    engine::Handle<engine::GameObject> active;
    // Fired together, in order.
    std::vector<engine::Handle<ShipWeapon>> weapons;
    // Seconds between volleys.
    float interval = 0.5f;
    engine::AudioClipRef clip_Deafult;
    engine::AudioClipRef clip_Sprinting;
    // Taken from the canvas by Init.
    engine::Handle<engine::Joystick> joy_Movement;
    engine::Handle<LookJoystick> joy_Looked;
    // Taken from the ship's own object when unset.
    engine::Handle<engine::SoundPlayer> audioSource;
    engine::Handle<engine::Rigidbody> rigidbody;
    // The last frame's movement input, (horizontal, 0, vertical).
    engine::Vec3 velocity{0.0f};
    // Written by the last roll.
    engine::Vec3 eulerAngles{0.0f};
    bool inited = false;
    bool death = false;
    // The player is aboard.
    bool driving = false;
    bool shooting = false;
    bool rotate_L = false;
    bool rotate_R = false;
    // Boost on.
    bool sprinting = false;
    // Seconds until the next volley may fire.
    float time = 0.0f;

    void Enter();
    void Exit();
    void Shoot_Start();
    void Shoot_Stop();
    void Rotate_Left_Start();
    void Rotate_Left_Stop();
    void Rotate_Right_Start();
    void Rotate_Right_Stop();
    void Nitro_Start();
    void Nitro_Stop();
    // Resets for a new placement.
    void Init();
    void Hurt(float damage);
    // Hurt by the blow; the attacker does not matter.
    void TakeDamage(float damage, engine::GameObject* attacker) override;

    // Lands a hit on the boarded ship that `hit` is part of (its own object
    // or a child of it): the way enemy units' contact hits reach a ship the
    // player flies. False when `hit` belongs to no boarded, live ship.
    static bool HurtBoardedShip(engine::GameObject& hit, float damage);

protected:
    // Names what the set-up must give.
    void awake() override;
    void start() override;
    void update() override;

private:
    // Steps of a frame aboard.
    void UpdateNitroMeter(float frameTime);
    void FireVolley(float frameTime);
    void Look(float frameTime);
    void Roll(float frameTime);
    void Move(float frameTime);
    // Destroys the ship: the player aboard dies with it; the unit goes back to the pool.
    void Recycle();
    void PlayEngineSound(const engine::AudioClipRef& clip, float loudness);
};

}  // namespace game
