#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderSettings.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// Deep space behind the stars, for the play scene's camera.
inline constexpr engine::Color kSpaceSky{0.01f, 0.012f, 0.035f, 1.0f};

// The play scene's air: a cool ambient light and a thin blue-black haze that
// swallows what lies far off, so that each place stands alone in space.
engine::RenderSettings spaceAir();

// The sun of the play scene: a directional light from high up and to the
// side, slightly warm, on the object that also carries the scene's air.
engine::GameObject& buildSun(engine::World& world);

}  // namespace scenes
