#include "game/weapons/GravyTool.h"

namespace game {

bool GravyTool::CanGravy() { return false; }
engine::Vec3 GravyTool::GravyPos() const { return {}; }

}  // namespace game
