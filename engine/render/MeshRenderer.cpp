/*
 * Puts an enabled mesh renderer on the render scene's list and removes it when disabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderScene.h"

namespace engine {

void MeshRenderer::onEnable() {
    RenderScene::enlist(RenderScene::get().meshRenderers, this);
}

void MeshRenderer::onDisable() {
    RenderScene::delist(RenderScene::get().meshRenderers, this);
}

}  // namespace engine
