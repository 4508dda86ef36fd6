#pragma once

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Math.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Joystick.h"

namespace game {

struct GameState;

// Walks the character by the move joystick, applies gravity and launches
// the jetpack's rise.
class Character_Movement : public engine::Component {
public:
    // Units per second at full joystick deflection.
    float speed_Move = 6.0f;
    // The launch speed is the square root of -(speed_Jump * gravity).
    float speed_Jump = 2.0f;
    float gravity = -9.81f;
    engine::Handle<engine::Joystick> joy;

    bool IsGrounded() const;
    void Jump();
    void Fall();

protected:
    void awake() override;
    void update() override;

private:
    engine::Handle<engine::CharacterController> character;
    // The footstep sound.
    engine::Handle<engine::SoundPlayer> audioSource;
    // Only y, the vertical speed, is used.
    engine::Vec3 velocity{0.0f};
    // Keeps the gravity switch, Use_Gravity: off between a launch and the fall.
    GameState* state = nullptr;
};

}  // namespace game
