#pragma once

#include "engine/audio/SoundPlayer.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"

namespace game {

class Character_Movement;
struct GameState;

// The jetpack button: held, it lifts the character while fuel lasts; the
// gauge shows the fuel.
class EnergyTool : public engine::Component, public engine::PointerHandler {
public:
    // The fuel gauge; its fill amount shows the fuel.
    engine::Handle<engine::Image> fill;
    // The thrust sound.
    engine::Handle<engine::SoundPlayer> audioSource;

    void Press();
    // Also run when the fuel runs out.
    void Release();

protected:
    // Takes the world's fuel and names the character the set-up must give.
    void awake() override;
    void update() override;
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

private:
    // A short jump on an empty tank: up for half a second of real time.
    engine::Routine Hop();
    // The registered character's movement, or none.
    Character_Movement* movement();

    // Thrust is on: held, and fuel was left at the press.
    bool used = false;
    // Where the fuel is kept: the world's.
    GameState* state = nullptr;
};

}  // namespace game
