#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/GameCanvas.h"
#include "game/player/Character.h"
#include "game/player/Character_Animation.h"
#include "game/player/Character_Movement.h"
#include "game/weapons/Weapon.h"
#include "tests/support/SceneTest.h"

namespace testing_support {

// The play scene's player as the set-up builds it: a settings store and a
// host bridge, the hub with its control sets, popups and labels, a 40 m
// floor with its top at y = 0 (from z = -20 to z = 20), and the character
// standing on it with its model, placement gun and ten weapon slots.
class PlayerTest : public SceneTest {
protected:
    PlayerTest();

    // The animator's holster clip: "Holstered" starts it, and its end calls
    // OnAnimationEndedHolster on the model.
    static constexpr float kHolsterSeconds = 0.25f;

    engine::GameObject& Floor(const engine::Vec3& centre, const engine::Vec3& size);
    // The frames after the scene is built: starts run, the character settles.
    void Settle() { Simulate(0.3f); }

    game::GameCanvas* canvas = nullptr;
    game::Character* character = nullptr;
    game::Character_Movement* movement = nullptr;
    game::Character_Animation* animation = nullptr;
    engine::Animator* animator = nullptr;
    engine::CharacterController* controller = nullptr;
    engine::SoundPlayer* footsteps = nullptr;
    game::Weapon* gravy = nullptr;
    // Slot i of the character's weapons.
    std::vector<game::Weapon*> slots;
    std::shared_ptr<engine::AnimatorController> rig;
};

}  // namespace testing_support
