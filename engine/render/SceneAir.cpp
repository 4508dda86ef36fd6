/*
 * Adds the component to the scene's airs when enabled and removes it when disabled.
 */
#include "engine/render/SceneAir.h"

#include "engine/render/RenderScene.h"

namespace engine {

void SceneAir::onEnable() {
    RenderScene::enlist(RenderScene::get().airs, this);
}

void SceneAir::onDisable() {
    RenderScene::delist(RenderScene::get().airs, this);
}

}  // namespace engine
