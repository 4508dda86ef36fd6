/*
 * Passes calls in two directions between the character and its model's animator. Outward, the
 * setters forward to the animator found in awake and do nothing without one. Inward, awake defines
 * named operations for the animation events, and their handlers look up the registered character:
 * the end of the holster clip completes a weapon change, while the reload events act on the weapon
 * in hand.
 */
#include "game/player/Character_Animation.h"

#include "engine/scene/GameObject.h"
#include "game/core/RequiredReferences.h"
#include "game/player/Character.h"
#include "game/weapons/Weapon.h"

namespace game {

namespace {

// Looked up afresh at each event, so the handlers act on the weapon in hand at that moment. Null
// when no character is registered.
Weapon* currentWeapon(const engine::Component& model) {
    Character* character = Character::Instance.in(model);
    return character ? character->CurrentWeapon() : nullptr;
}

}  // namespace

void Character_Animation::SetVelocity(float hor, float ver) {
    if (engine::Animator* model = animator.get()) {
        model->setFloat("Horizontal", hor);
        model->setFloat("Vertical", ver);
    }
}

void Character_Animation::SetController(
    std::shared_ptr<const engine::AnimatorController> controller) {
    if (engine::Animator* model = animator.get()) {
        model->setController(std::move(controller));
    }
}

void Character_Animation::SetBool(const std::string& name, bool value) {
    if (engine::Animator* model = animator.get()) {
        model->setBool(name, value);
    }
}

void Character_Animation::CrossFade(const std::string& name, float duration, int layer,
                                    float timeOffset) {
    if (engine::Animator* model = animator.get()) {
        model->crossFade(name, duration, layer, timeOffset);
    }
}

// Second half of the change begun by Character::Switch_Weapon. Until it runs, the old weapon's
// object stays active and Holstered stays true.
void Character_Animation::OnAnimationEndedHolster() {
    if (Character* character = Character::Instance.in(*this)) {
        character->AnimationEndedHolster();
    }
}

// The clips mark the casing and the refill; nothing in the game follows them.
void Character_Animation::OnEjectCasing() {}
void Character_Animation::OnAmmunitionFill() {}

void Character_Animation::OnSetActiveMagazine() {
    if (Weapon* weapon = currentWeapon(*this)) {
        weapon->SetActiveMagazine(true);
    }
}

// Character::update fires only while CanShoot is true, so a weapon that cleared it for a reload
// stays silent until this event arrives.
void Character_Animation::OnAnimationEndedReload() {
    if (Weapon* weapon = currentWeapon(*this)) {
        weapon->CanShoot = true;
    }
}

void Character_Animation::awake() {
    animator = getComponent<engine::Animator>();
    RequireReferences(*this, "Character_Animation", {Field("animator", animator)});
    // Operations are found by these strings, so renaming a method leaves its event name unchanged;
    // a changed string must be changed in the clips' events too.
    defineOperation("OnAnimationEndedHolster", [this] { OnAnimationEndedHolster(); });
    defineOperation("OnEjectCasing", [this] { OnEjectCasing(); });
    defineOperation("OnSetActiveMagazine", [this] { OnSetActiveMagazine(); });
    defineOperation("OnAmmunitionFill", [this] { OnAmmunitionFill(); });
    defineOperation("OnAnimationEndedReload", [this] { OnAnimationEndedReload(); });
}

}  // namespace game
