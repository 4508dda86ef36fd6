/*
 * Puts an enabled line on the render scene's list, removes it when disabled, and changes single
 * points in place.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderScene.h"

namespace engine {

void LineRenderer::setPoint(size_t index, const Vec3& localPoint) {
    // An index equal to the count is refused too: this call never makes the line longer.
    if (index >= points_.size()) {
        Log::error("line \"" + gameObject().name() + "\" has no point " + std::to_string(index) +
                   " (it has " + std::to_string(points_.size()) + ")");
        return;
    }
    points_[index] = localPoint;
}

void LineRenderer::onEnable() {
    RenderScene::enlist(RenderScene::get().lineRenderers, this);
}

void LineRenderer::onDisable() {
    RenderScene::delist(RenderScene::get().lineRenderers, this);
}

}  // namespace engine
