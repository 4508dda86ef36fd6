#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

struct Place;

// Builds one place of the table: a root object at the place's origin,
// named after it, holding its pieces under "Walkable" (marked for the
// navigation mesh) or, for scenery, under "Scenery".
engine::GameObject& buildPlace(engine::World& world, const Place& place);

// Builds the play scene's world: the sun and the four places. The caller
// builds the navigation mesh from it (WalkableSurface::gather).
void buildWorld(engine::World& world);

}  // namespace scenes
