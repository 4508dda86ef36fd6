#pragma once

#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

// A pooled one-shot effect: plays its sound when enabled and goes back to
// the pool after `delay`.
class Explosion : public engine::Component {
public:
    // Seconds from activation to return to the pool.
    float delay = 1.0f;
    // Optional.
    engine::Handle<engine::SoundPlayer> audioSource;

protected:
    void onEnable() override;

private:
    void PlaySound();
    void Recycle();
};

}  // namespace game
