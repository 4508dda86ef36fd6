#pragma once

#include <string>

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

// A template for the object pool. Its copies are made inactive and wake only
// when the pool hands them out where they are used: a new copy's effect does
// not play at the pool, and its body does not join the physics world only to
// leave it at once (leaving costs time in proportion to what already touches).
engine::Template pooledTemplate(std::string name, engine::Template::Builder build);

}  // namespace scenes
