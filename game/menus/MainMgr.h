#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

// The menu's views; the number of a view is its index in MainMgr::views.
enum class MAIN_VIEW : int32_t { MAIN = 0, MAP = 1, SETTING = 2, NONE = 3 };

// The main menu: one view at a time (main, map choice, settings), the menu
// music and the click of its buttons. The map button stores the play scene
// under "Scene" and opens the loader.
class MainMgr : public engine::Component {
public:
    // The view panels, indexed by MAIN_VIEW.
    std::vector<engine::Handle<engine::GameObject>> views;
    engine::AudioClipRef clip_Click;
    engine::Handle<engine::SoundPlayer> audio_BGM;
    engine::Handle<engine::SoundPlayer> audio_Click;
    // The hint shown while the tutorial has not been completed.
    engine::Handle<engine::GameObject> guide;

    // Shows `view` alone (NONE hides them all) and tells the host which
    // screen shows.
    void Switch_View(MAIN_VIEW view);
    // The menu's buttons report a press with their own name.
    void Button_Click(std::string_view name);
    // The music follows the stored volume: off at 0, else at Volume / 100.
    void UpdateVolume();

protected:
    // Names the music the set-up must give.
    void awake() override;
    void start() override;
};

}  // namespace game
