#include "scenes/game/WorldBuilder.h"

#include <string>

#include "engine/nav/WalkableSurface.h"
#include "engine/scene/World.h"
#include "scenes/game/PieceBuilders.h"
#include "scenes/game/Places.h"
#include "scenes/game/Sky.h"

namespace scenes {

engine::GameObject& buildPlace(engine::World& world, const Place& place) {
    engine::GameObject& root = world.createObject(std::string(place.objectName));
    root.transform().setPosition(place.origin());
    // Everything solid within reach goes into the navigation mesh: the
    // floors to walk on, and the walls and cover to walk round.
    engine::GameObject& walkable = world.createObject("Walkable", &root.transform());
    walkable.addComponent<engine::WalkableSurface>();
    engine::GameObject& scenery = world.createObject("Scenery", &root.transform());
    for (const Piece& piece : place.pieces) {
        buildPiece(world, (piece.scenery ? scenery : walkable).transform(), piece);
    }
    return root;
}

void buildWorld(engine::World& world) {
    buildSun(world);
    for (const Place& place : places()) {
        buildPlace(world, place);
    }
}

}  // namespace scenes
