/*
 * Drives the menu from button names: start opens the main view and its music, then Button_Click
 * plays the click and changes the view or leaves for the loader. Switch_View both toggles the
 * panels and reports the screen to the host, so the two stay in step. Loudness is asked for again
 * at each use and not kept here.
 */
#include "game/menus/MainMgr.h"

#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Constant.h"
#include "game/core/DataMgr.h"
#include "game/core/Loudness.h"
#include "game/core/RequiredReferences.h"

namespace game {
namespace {

// The screen numbers the host is told for each view.
constexpr int32_t kMainScreen = 1;
constexpr int32_t kMapScreen = 5;
constexpr int32_t kSettingScreen = 4;

}  // namespace

void MainMgr::awake() {
    RequireReferences(*this, "MainMgr", {Field("audio_BGM", audio_BGM)});
}

void MainMgr::start() {
    Switch_View(MAIN_VIEW::MAIN);
    if (engine::SoundPlayer* music = audio_BGM.get()) {
        PlayAtVolume(*music);
    }
    if (engine::GameObject* hint = guide.get()) {
        hint->setActive(DataMgr::Guide(services()));
    }
}

void MainMgr::Switch_View(MAIN_VIEW view) {
    for (size_t i = 0; i < views.size(); ++i) {
        if (engine::GameObject* panel = views[i].get()) {
            // The NONE test matters if views holds a fourth panel: index 3 would otherwise match
            // and show.
            panel->setActive(view != MAIN_VIEW::NONE && i == static_cast<size_t>(view));
        }
    }
    int32_t screen = 0;
    switch (view) {
        case MAIN_VIEW::MAIN:
            screen = kMainScreen;
            break;
        case MAIN_VIEW::MAP:
            screen = kMapScreen;
            break;
        case MAIN_VIEW::SETTING:
            screen = kSettingScreen;
            break;
        case MAIN_VIEW::NONE:
            // NONE returns before the report, so the host is not told that the views were hidden.
            return;
    }
    if (Constant* bridge = Constant::instance.in(*this)) {
        bridge->changeState(screen);
    }
}

void MainMgr::Button_Click(std::string_view name) {
    const auto loudness = Loudness(services());
    // An empty loudness means sound is off: the click is skipped, but the press below still acts.
    if (engine::SoundPlayer* click = audio_Click.get(); loudness && click) {
        click->playOneShot(clip_Click, *loudness);
    }
    if (name == "Play") {
        Switch_View(MAIN_VIEW::MAP);
    } else if (name == "Setting") {
        Switch_View(MAIN_VIEW::SETTING);
    } else if (name == "SettingClose" || name == "MapClose") {
        Switch_View(MAIN_VIEW::MAIN);
    } else if (name == "Map1") {
        // The loader reads "Scene" when it starts, so the name is stored before "Loading" is
        // opened.
        service<engine::KeyValueStore>().setString("Scene", "Game");
        service<engine::SceneManager>().loadScene("Loading");
    }
}

void MainMgr::UpdateVolume() {
    engine::SoundPlayer* music = audio_BGM.get();
    if (!music) {
        return;
    }
    const auto loudness = Loudness(services());
    if (!loudness) {
        music->setEnabled(false);
        return;
    }
    music->setEnabled(true);
    music->setVolume(*loudness);
    // Music already playing only changes its volume; calling play again could restart the track.
    if (!music->isPlaying()) {
        music->play();
    }
}

}  // namespace game
