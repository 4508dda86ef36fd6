#pragma once

namespace engine {
class World;
}

namespace scenes {

struct PlayInterface;
struct UnitTemplates;

// The sandbox manager with its template lists in the picker's order and the
// erase button's video badge, and beside it the keeper of the sandbox as data.
void buildSandbox(engine::World& world, const PlayInterface& controls,
                  const UnitTemplates& templates);

}  // namespace scenes
