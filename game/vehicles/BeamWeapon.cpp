#include "game/vehicles/BeamWeapon.h"

#include "game/sandbox/SandboxItem.h"

namespace game {

void BeamWeapon::update() {}
void BeamWeapon::SetLineLength(float) {}

}  // namespace game
