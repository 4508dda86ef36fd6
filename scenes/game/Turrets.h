#pragma once

namespace engine {
class World;
}

namespace scenes {

// The fixed beam turrets the player can man: one at the spawn point's plaza
// and one on the carrier's deck.
void buildTurrets(engine::World& world);

}  // namespace scenes
