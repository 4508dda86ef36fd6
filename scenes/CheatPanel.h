#pragma once

namespace engine {
class World;
}

namespace scenes {

// The test panel down the right side of the screen, hidden until F9. It is
// made once and kept for the whole run.
void buildCheatPanel(engine::World& world);

}  // namespace scenes
