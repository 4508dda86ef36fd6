/*
 * Creates the one shared list of drawables on first use and returns it.
 */
#include "engine/render/RenderScene.h"

namespace engine {

RenderScene& RenderScene::get() {
    static RenderScene scene;
    return scene;
}

}  // namespace engine
