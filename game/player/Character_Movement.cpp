#include "game/player/Character_Movement.h"

namespace game {

bool Character_Movement::Use_Gravity = true;

bool Character_Movement::IsGrounded() const { return false; }
void Character_Movement::Jump() {}
void Character_Movement::Fall() {}

void Character_Movement::awake() {}
void Character_Movement::update() {}

}  // namespace game
