#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace game {

// What a pickup gives.
enum class HOLDER_TYPE : int32_t {
    // A main weapon, by `weaponID`.
    WEAPON = 0,
    // Refills the jetpack.
    JETPACK = 1,
};

// A pickup in the world: the character walking into it gets a weapon or
// fuel, after a rewarded video where `reward` says so.
class HolderTrigger : public engine::Component {
public:
    bool reward = false;
    // The weapon a WEAPON pickup gives.
    int32_t weaponID = 0;
    HOLDER_TYPE type = HOLDER_TYPE::WEAPON;

protected:
    // Names what a pickup of its kind needs of the scene.
    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void Pickup();
    // Activates the pickup's object again.
    void Show();
};

}  // namespace game
