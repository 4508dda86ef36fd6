/*
 * Collects the triangles of solid colliders under enabled surfaces, root by root, into one input
 * for a navigation mesh build.
 */
#include "engine/nav/WalkableSurface.h"

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

NavInputGeometry WalkableSurface::gather(World& world) {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    for (GameObject* root : world.roots()) {
        for (WalkableSurface* surface : root->getComponentsInChildren<WalkableSurface>()) {
            if (!surface->enabled()) {
                continue;
            }
            for (Collider* collider : surface->gameObject().getComponentsInChildren<Collider>()) {
                if (collider->enabled() && !collider->isTrigger()) {
                    // All colliders share the two lists, so indices count on from the vertices
                    // already there: a second box's start at 8, not 0.
                    collider->appendTriangles(vertices, indices);
                }
            }
        }
    }
    NavInputGeometry geometry;
    geometry.addTriangles(vertices, indices);
    return geometry;
}

}  // namespace engine
