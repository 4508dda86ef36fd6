#pragma once

#include <vector>

#include "looks/Look.h"

namespace looks {

// The picker's ships, in the catalogue's order: a fighter with swept wings
// and a broad carrier with short ones. Each model has a Hull, a Canopy and
// its Engines at the rear.
std::vector<Look> shipLooks();

}  // namespace looks
