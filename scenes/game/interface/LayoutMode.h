#pragma once

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace scenes {

struct PlayInterface;

// The layout mode of the play screen over its control sets: the controls
// each set lets a player move and size (kept by the canvas's ControlLayout)
// and the layer that moves them, with its set tabs, reset and done buttons
// and the size buttons by the chosen control. Built after the control sets
// and before the popups, so that it lies between them.
void buildLayoutMode(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui);

}  // namespace scenes
