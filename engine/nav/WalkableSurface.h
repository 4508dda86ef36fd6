#pragma once

#include "engine/nav/NavInputGeometry.h"
#include "engine/scene/Component.h"

namespace engine {

class World;

// Marks a floor for the navigation mesh: the solid colliders of its object
// and of the object's children are where agents may walk.
class WalkableSurface : public Component {
public:
    // The world-space triangles of every active, solid collider under an
    // active WalkableSurface. Main thread only; the result can then be built
    // anywhere (NavMesh::build, NavigationService::buildInBackground).
    static NavInputGeometry gather(World& world);
};

}  // namespace engine
