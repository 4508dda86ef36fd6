#include "game/player/LookJoystick.h"

namespace game {

float LookJoystick::Horizontal() const { return 0.0f; }
float LookJoystick::vertical() const { return 0.0f; }

void LookJoystick::start() {}
void LookJoystick::update() {}
void LookJoystick::onPointerDown(const engine::PointerEvent&) {}
void LookJoystick::onPointerDrag(const engine::PointerEvent&) {}
void LookJoystick::onPointerUp(const engine::PointerEvent&) {}

}  // namespace game
