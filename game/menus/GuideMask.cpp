#include "game/menus/GuideMask.h"

namespace game {

void GuideMask::SetTarget(engine::RectTransform*) {}
bool GuideMask::isRaycastLocationValid(engine::Vec2) const { return true; }

void GuideMask::awake() {}
void GuideMask::update() {}
void GuideMask::populateMesh(engine::UiMesh&) {}

}  // namespace game
