#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/weapons/GravyTool.h"
#include "game/weapons/Weapon.h"

namespace scenes {

// Shows where the placement gun would put a unit while it is in hand: a
// disc on the spot its aim finds, green where a unit may stand and red
// where it may not; hidden when the aim finds no ground or another weapon
// is in hand.
class PlacementMarker : public engine::Component {
public:
    engine::Handle<game::GravyTool> aim;
    engine::Handle<game::Weapon> gun;
    engine::Handle<engine::GameObject> marker;

protected:
    void lateUpdate() override;
};

// The marker's object, and its component on the character.
void placementMarker(engine::GameObject& player, game::GravyTool& aim, game::Weapon* gun);

}  // namespace scenes
