#include "game/player/Character.h"

#include "game/player/Character_Animation.h"
#include "game/player/Character_Movement.h"
#include "game/weapons/GravyTool.h"
#include "game/weapons/Weapon.h"

namespace game {

ManagerInstance<Character> Character::Instance;
float Character::Energy = 10.0f;

Weapon* Character::MainWeapon() const { return nullptr; }
Weapon* Character::OtherWeapon() const { return nullptr; }
Weapon* Character::CurrentWeapon() const { return nullptr; }
Weapon* Character::GetWeapon(int) const { return nullptr; }
void Character::Switch_Weapon(int) {}
void Character::AnimationEndedHolster() {}
void Character::ShootState(bool) {}
void Character::GravyState(bool) {}
void Character::Flaming(bool) {}
void Character::Hurt(float) {}

void Character::awake() {}
void Character::start() {}
void Character::update() {}

}  // namespace game
