#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/ManagerInstance.h"

namespace game {

// The clips the audio object can play, given by the scene set-up.
struct AudioClips {
    engine::AudioClipRef click;
};

// The one audio object of the run: it outlives scene changes and holds
// the interface click sound and a sound player. A later copy (a scene that
// holds it opened again) removes itself.
class AudioMgr : public engine::Component {
public:
    static constexpr ManagerInstance<AudioMgr> Instance{};

    AudioClips clips;

protected:
    void awake() override;
    void start() override;

private:
    engine::Handle<engine::SoundPlayer> source;
};

// A marker for the scene set-up; it has no behaviour.
class AudioTool : public engine::Component {};

}  // namespace game
