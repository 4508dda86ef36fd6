#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/ManagerInstance.h"

namespace game {

class GravyTool;

// Who holds the hand weapons, as the weapons and the pickups see it: the
// placement gun aims with its aim, a shot plays on its animation, a pickup
// puts a main weapon in its hand. The player's character (game/player) is
// the one holder; it registers as this instance too.
class WeaponHolder : public engine::Component {
public:
    static constexpr ManagerInstance<WeaponHolder> Instance{};

    // The placement gun's aim; none when the set-up gave none.
    virtual GravyTool* PlacementAim() const = 0;
    // Cross-fades the holder's animation to `name` on `layer`.
    virtual void CrossFade(const std::string& name, float duration, int layer,
                           float timeOffset) = 0;
    // Makes the main weapon of this id the one in hand.
    virtual void TakeMainWeapon(int32_t id) = 0;
};

}  // namespace game
