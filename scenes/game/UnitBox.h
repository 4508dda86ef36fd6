#pragma once

#include "engine/render/Mesh.h"

namespace scenes {

// A 1 m box shared by every block of the world and every part of every
// figure, each scaling it to its size, so that the renderer draws them all
// as instances of one mesh.
const engine::MeshRef& unitBox();

}  // namespace scenes
