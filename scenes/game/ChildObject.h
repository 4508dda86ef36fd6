#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace scenes {

// A new object under `parent` at `localPosition`, for the parts that models
// of the world are put together from.
engine::GameObject& childObject(engine::GameObject& parent, std::string name,
                                engine::Vec3 localPosition);

}  // namespace scenes
