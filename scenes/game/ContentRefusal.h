#pragma once

#include "scenes/content/ContentFault.h"

namespace engine {
class World;
}

namespace scenes {

// The play scene cannot be built from content that was refused: logs the
// fault, keeps it for the menu and opens the menu instead.
void refuseThePlayScene(engine::World& world, const ContentFault& fault);

// Shows, over the menu just built, why the play scene did not open, if it
// did not; once.
void tellWhyThePlaySceneDidNotOpen(engine::World& world);

}  // namespace scenes
