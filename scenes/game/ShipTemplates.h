#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace scenes {

// The ships the sandbox manager places, in the picker's order: each a pooled
// unit whose child is the flying craft with its guns, exhausts, cockpit
// lights, sounds and the volume that lets the character board it.
std::vector<engine::Template> makeShipTemplates();

}  // namespace scenes
