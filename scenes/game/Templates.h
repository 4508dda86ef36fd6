#pragma once

#include "engine/scene/Template.h"

namespace scenes {

// The templates of what weapons leave in the world: projectiles, the flame
// and its burning area, and the one-shot effects. Made once for the process;
// every copy shares their meshes.
struct ShotTemplates {
    engine::Template bullet;
    engine::Template rocket;
    engine::Template shipBullet;
    engine::Template enemyBullet;
    engine::Template flame;
    engine::Template fireField;
    engine::Template blood;
    engine::Template hit;
    engine::Template explosion;
    // What is left where the character died.
    engine::Template death;
};

const ShotTemplates& shotTemplates();

}  // namespace scenes
