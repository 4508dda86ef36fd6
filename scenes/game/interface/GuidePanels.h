#pragma once

namespace engine {
class World;
}

namespace scenes {

struct PlayInterface;

// The tutorial's mask, hand and tip panels on a canvas above the play
// screen, handed to the tutorial in `ui.guide` with the controls it points
// at; all hidden until the tutorial shows them. The camera rig is the
// character's and is set by its builder.
void buildGuidePanels(engine::World& world, PlayInterface& ui);

}  // namespace scenes
