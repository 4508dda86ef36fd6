/*
 * Moves the character each frame from the input axes, with the on-screen joystick as a fallback,
 * and keeps its vertical speed. Jump and Fall, called by the jetpack button, only set that speed
 * and the shared Use_Gravity switch; update turns them into motion. The same input drives the
 * footstep sound and the walking animation. Since awake fetches the shared state, it must run
 * before Jump, Fall or update.
 */
#include "game/player/Character_Movement.h"

#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "game/core/GameState.h"
#include "game/core/Loudness.h"
#include "game/core/RequiredReferences.h"
#include "game/player/Character.h"
#include "game/player/Character_Animation.h"

namespace game {

namespace {

// Keeps a landed character pressed to the ground.
constexpr float kGroundedFallSpeed = -2.0f;

// The limit lies far below the smallest normal float, so in practice only an input of exactly zero
// counts as standing still.
bool nearlyZero(float value) {
    return std::abs(value) < 8.0f * std::numeric_limits<float>::denorm_min();
}

Character_Animation* characterAnimation(const engine::Component& mover) {
    Character* character = Character::Instance.in(mover);
    return character ? character->animation.get() : nullptr;
}

}  // namespace

bool Character_Movement::IsGrounded() const {
    const engine::CharacterController* mover = character.get();
    return mover && mover->isGrounded();
}

// With gravity off the character rises at a constant speed until Fall. With the defaults that is
// sqrt(-(2 * -9.81)) = sqrt(19.62), about 4.43 units per second. The product of speed_Jump and
// gravity must not be positive, or the root is not a number.
void Character_Movement::Jump() {
    state->Use_Gravity = false;
    if (Character_Animation* model = characterAnimation(*this)) {
        model->SetBool("Aim", true);
    }
    velocity.y = std::sqrt(-(speed_Jump * gravity));
}

// The upward speed is kept, so the character slows before it drops: from 4.43 at -9.81 the rise
// lasts about 0.45 seconds more.
void Character_Movement::Fall() {
    state->Use_Gravity = true;
}

void Character_Movement::awake() {
    state = &GameState::of(services());
    audioSource = getComponent<engine::SoundPlayer>();
    character = getComponent<engine::CharacterController>();
    RequireReferences(*this, "Character_Movement", {Field("character", character)});
}

void Character_Movement::update() {
    engine::CharacterController* mover = character.get();
    if (!mover) {
        return;
    }
    const float frame = service<engine::Clock>().deltaTime();
    // Without this reset the falling speed would keep growing while the character stands. The test
    // for a negative speed spares a launch made on the ground, whose speed is positive.
    if (mover->isGrounded() && velocity.y < 0.0f) {
        velocity.y = kGroundedFallSpeed;
        if (Character_Animation* model = characterAnimation(*this)) {
            model->SetBool("Aim", false);
        }
    }

    const engine::Input& input = service<engine::Input>();
    float h = input.axis("Horizontal");
    float v = input.axis("Vertical");
    const engine::Joystick* stick = joy.get();
    // Each axis falls back on its own: the joystick fills in only an axis that the input leaves at
    // exactly zero.
    if (h == 0.0f && stick) {
        h = stick->horizontal();
    }
    if (v == 0.0f && stick) {
        v = stick->vertical();
    }

    if (engine::SoundPlayer* steps = audioSource.get()) {
        const auto loudness = Loudness(services());
        if ((nearlyZero(h) && nearlyZero(v)) || !loudness) {
            steps->setEnabled(false);
        } else {
            steps->setEnabled(true);
            steps->setVolume(*loudness);
            // Started only when silent, since playing it anew each frame would keep restarting the
            // clip.
            if (!steps->isPlaying()) {
                steps->play();
            }
        }
    }

    if (Character_Animation* model = characterAnimation(*this)) {
        if (mover->isGrounded()) {
            model->SetVelocity(h, v);
        } else {
            // In the air the walking parameters are zeroed, though the input still moves the
            // character sideways.
            model->SetVelocity(0.0f, 0.0f);
        }
    }

    const engine::Transform& own = transform();
    mover->move((own.right() * h + own.forward() * v) * speed_Move * frame);
    if (state->Use_Gravity) {
        // Frame time enters twice, once for speed and once for distance. In a 0.02 second frame,
        // -2 becomes about -2.196 and the character moves down about 0.044 units.
        velocity.y += gravity * frame;
    }
    mover->move(velocity * frame);
}

}  // namespace game
