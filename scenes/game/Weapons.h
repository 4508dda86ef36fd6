#pragma once

#include <vector>

#include "engine/scene/Handle.h"

namespace engine {
class AnimationPoseLibrary;
class Transform;
class World;
}  // namespace engine

namespace game {
class Weapon;
}

namespace scenes {

// The character's hand weapons as the character holds them: by slot, and
// the placement gun on its own.
struct WeaponSet {
    std::vector<engine::Handle<game::Weapon>> slots;
    engine::Handle<game::Weapon> gravy;
};

// Builds every weapon of the catalogue in the figure's hand, each inactive
// until the character draws it, with the figure's controller for its grip
// (one per grip, shared).
WeaponSet buildWeapons(engine::World& world, engine::Transform& hand,
                       engine::AnimationPoseLibrary& poses);

}  // namespace scenes
