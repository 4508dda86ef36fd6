#include "scenes/game/UnitBox.h"

namespace scenes {

const engine::MeshRef& unitBox() {
    static const engine::MeshRef box = engine::Mesh::box();
    return box;
}

}  // namespace scenes
