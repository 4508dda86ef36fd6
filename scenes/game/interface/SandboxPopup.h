#pragma once

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace scenes {

struct PlayInterface;

// The sandbox picker on `canvas`: a tab and a page per kind of placeable
// thing, the pages' entries from the units table, and "Close_Btn". Hidden
// until the hub opens it; fills its handles in `ui`.
void buildSandboxPopup(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui);

}  // namespace scenes
