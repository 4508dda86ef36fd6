/*
 * Turns the jetpack button into thrust and burns fuel for it. A press with fuel left launches the
 * character through Character_Movement::Jump, and update then drains the shared Energy until the
 * button is released or the tank is empty; both ends go through Release, which restores gravity. A
 * press on an empty tank gives only a timed hop from the ground. The gauge is redrawn from Energy
 * each frame, thrust or not.
 */
#include "game/player/EnergyTool.h"

#include "engine/time/Clock.h"
#include "game/core/GameState.h"
#include "game/core/Loudness.h"
#include "game/core/RequiredReferences.h"
#include "game/player/Character.h"
#include "game/player/Character_Movement.h"

namespace game {

namespace {

constexpr float kHopSeconds = 0.5f;

}  // namespace

Character_Movement* EnergyTool::movement() {
    Character* character = Character::Instance.in(*this);
    return character ? character->movement.get() : nullptr;
}

void EnergyTool::awake() {
    state = &GameState::of(services());
    RequireReferences(
        *this, "EnergyTool",
        {InScene("Character", [this] { return Character::Instance.in(*this) != nullptr; })});
}

// Fuel allows a launch in mid-air too. Without it the character must stand on the ground, or
// repeated presses would climb for free.
void EnergyTool::Press() {
    if (state->Energy > 0.0f) {
        used = true;
        engine::SoundPlayer* thrust = audioSource.get();
        if (const auto loudness = Loudness(services()); loudness && thrust) {
            thrust->setVolume(*loudness);
            thrust->setEnabled(true);
            thrust->play();
        }
        if (Character_Movement* mover = movement()) {
            mover->Jump();
        }
        return;
    }
    Character_Movement* mover = movement();
    if (mover && mover->IsGrounded()) {
        startRoutine(Hop());
    }
}

engine::Routine EnergyTool::Hop() {
    // Keeps update from draining fuel or calling Release during the hop.
    used = false;
    if (Character_Movement* mover = movement()) {
        mover->Jump();
    }
    co_await engine::WaitRealSeconds(kHopSeconds);
    // Looked up again because the character may have gone during the wait. If the button was let
    // go earlier, gravity is already on and this second Fall changes nothing.
    if (Character_Movement* mover = movement()) {
        mover->Fall();
    }
}

// May run twice for one press, when the tank empties and when the finger lifts; each step only
// sets a state, so the repeat does no harm.
void EnergyTool::Release() {
    used = false;
    if (engine::SoundPlayer* thrust = audioSource.get()) {
        thrust->setEnabled(false);
    }
    if (Character_Movement* mover = movement()) {
        mover->Fall();
    }
}

void EnergyTool::update() {
    if (used) {
        if (state->Energy > 0.0f) {
            // Fuel is counted in seconds of thrust. The last step may go slightly below zero, as
            // 0.01 less a 0.016 frame gives -0.006; the next frame then releases.
            state->Energy -= service<engine::Clock>().deltaTime();
        } else {
            // The tank is empty: thrust stops and the character falls.
            Release();
        }
    }
    if (engine::Image* gauge = fill.get()) {
        gauge->setFillAmount(state->Energy / GameState::kFullEnergy);
    }
}

void EnergyTool::onPointerDown(const engine::PointerEvent&) {
    Press();
}
void EnergyTool::onPointerUp(const engine::PointerEvent&) {
    Release();
}

}  // namespace game
