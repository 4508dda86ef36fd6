#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

// The bridge between the character and its model's animator: parameters,
// controller changes and cross-fades go through it, and the model's
// animation events come back through its named operations.
class Character_Animation : public engine::Component {
public:
    void SetVelocity(float hor, float ver);
    void SetController(std::shared_ptr<const engine::AnimatorController> controller);
    void SetBool(const std::string& name, bool value);
    void CrossFade(const std::string& name, float duration, int layer, float timeOffset);

    // Animation events of the model.
    void OnAnimationEndedHolster();
    void OnEjectCasing();
    void OnSetActiveMagazine();
    void OnAmmunitionFill();
    void OnAnimationEndedReload();

protected:
    // Takes the animator and defines the animation events as operations.
    void awake() override;

private:
    engine::Handle<engine::Animator> animator;
};

}  // namespace game
