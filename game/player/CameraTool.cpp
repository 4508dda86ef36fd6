/*
 * Eases the camera toward a goal recomputed from the target each late update.
 */
#include "game/player/CameraTool.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/time/Clock.h"

namespace game {

void CameraTool::lateUpdate() {
    const engine::Transform* followed = target.get();
    if (!followed) {
        return;
    }
    disPos =
        followed->position() + followed->up() * distanceUp - followed->forward() * distanceAway;
    // With smooth 2, a 0.1 s frame covers 0.2 of the gap; the clamp prevents overshoot beyond 0.5
    // s.
    const float step = std::clamp(service<engine::Clock>().deltaTime() * smooth, 0.0f, 1.0f);
    transform().setPosition(glm::mix(transform().position(), disPos, step));
}

}  // namespace game
