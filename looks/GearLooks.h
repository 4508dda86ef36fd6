#pragma once

#include <vector>

#include "looks/Look.h"

namespace looks {

// The hand weapons by the weapons table's icons, seen from their right side
// with the muzzle ahead, as the weapon bar shows them. The magazine, where
// a weapon has one, is a part of its own, shown and hidden by the reload.
std::vector<Look> weaponLooks();

// The beam turret: a Base on the ground, a Head that turns about the
// upright through its middle and Barrels that tip about their root.
Look turretLook();

// The pickups: the weapon crate and the jetpack's fuel can.
std::vector<Look> pickupLooks();

// Every look above, for the model tool.
std::vector<Look> gearLooks();

}  // namespace looks
