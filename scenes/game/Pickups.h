#pragma once

#include <span>

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace scenes {

// Every main gun and a jetpack refill at each place, on the place's pickup
// spots; the strongest guns are reward pickups.
void buildPickups(engine::World& world, std::span<const engine::Vec3> spots);

}  // namespace scenes
