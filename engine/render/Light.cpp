/*
 * Puts an enabled light on the render scene's list and removes it when disabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderScene.h"

namespace engine {

void Light::onEnable() {
    RenderScene::enlist(RenderScene::get().lights, this);
}

void Light::onDisable() {
    RenderScene::delist(RenderScene::get().lights, this);
}

}  // namespace engine
