#pragma once

#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace game {

class BeamWeapon;
class LookJoystick;

// A fixed gun the player can man: aims by the turret look pad and fires its
// beam while the fire button is held.
class Turret : public engine::Component {
public:
    // Degrees per second at full look-pad input.
    float speed_Hor = 100.0f;
    float speed_Ver = 100.0f;
    engine::Handle<BeamWeapon> weapon;
    // Yaw and pitch pivots.
    engine::Handle<engine::Transform> horizontal;
    engine::Handle<engine::Transform> vertical;
    // Where the character is put when leaving.
    engine::Handle<engine::Transform> exitPoint;
    // Shown while unmanned, and while manned.
    engine::Handle<engine::GameObject> disabled;
    engine::Handle<engine::GameObject> active;
    // Taken from the canvas at start.
    engine::Handle<LookJoystick> joy_Looked;
    // The beam sound, taken from the turret's own object at start.
    engine::Handle<engine::SoundPlayer> audioSource;
    // The player mans the turret.
    bool driving = false;

    void Enter();
    void Exit();
    void Shoot_Start();
    void Shoot_Stop();

protected:
    // Names what the set-up must give.
    void awake() override;
    void start() override;
    void update() override;

private:
};

}  // namespace game
