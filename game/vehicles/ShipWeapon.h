#pragma once

#include <memory>

#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"

namespace game {

// One gun of a ship: fires a pooled bullet from its muzzle with a flash.
class ShipWeapon : public engine::Component {
public:
    float speed_Bullet = 100.0f;
    float damage_Bullet = 30.0f;
    float distance_Bullet = 500.0f;
    engine::Template bullet;
    engine::Handle<engine::GameObject> flash;
    // The muzzle: position and rotation of new bullets.
    engine::Handle<engine::Transform> spawn;
    // Taken from the gun's own object at start.
    engine::Handle<engine::SoundPlayer> audioSource;
    // The wait of the most recent flash.
    std::shared_ptr<engine::WaitRealSeconds> waitSecond;

    void Shoot();

protected:
    // Names the bullet and the muzzle the set-up must give.
    void awake() override;
    void start() override;

private:
    // Switches the muzzle flash off once the wait is over.
    engine::Routine FlashOff(std::shared_ptr<engine::WaitRealSeconds> wait);
};

}  // namespace game
