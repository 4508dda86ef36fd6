#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace scenes {

// The view of a boarded vehicle, a child of the part it rides on at
// `localPosition`, looking `pitchDown` degrees below the part's forward. It
// is the main camera while it shows: the character's own view is off then.
void vehicleCamera(engine::GameObject& parent, std::string name, engine::Vec3 localPosition,
                   float pitchDown);

}  // namespace scenes
