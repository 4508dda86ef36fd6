#include "game/player/Character_Animation.h"

#include "game/player/Character.h"
#include "game/weapons/Weapon.h"

namespace game {

void Character_Animation::SetVelocity(float, float) {}
void Character_Animation::SetController(std::shared_ptr<const engine::AnimatorController>) {}
void Character_Animation::SetBool(const std::string&, bool) {}
void Character_Animation::CrossFade(const std::string&, float, int, float) {}

void Character_Animation::OnAnimationEndedHolster() {}
void Character_Animation::OnEjectCasing() {}
void Character_Animation::OnSetActiveMagazine() {}
void Character_Animation::OnAmmunitionFill() {}
void Character_Animation::OnAnimationEndedReload() {}

void Character_Animation::awake() {}

}  // namespace game
