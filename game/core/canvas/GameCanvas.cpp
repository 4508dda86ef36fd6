/*
 * Drives the play scene's interface from button names: Button_Click opens popups, erases, changes
 * scene or quits, while Event_Click raises one of ten vehicle events. Popups switch through
 * Open_Popup, which also reports a state number by way of Constant unless GameState is guiding.
 * The events and AddedEvent are static and outlast this component, so awake empties them before
 * start shows the first control set. Constant and SandboxMgr are looked up at the moment of use;
 * when one is missing, the action is logged and dropped.
 */
#include "game/core/canvas/GameCanvas.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Constant.h"
#include "game/core/DataMgr.h"
#include "game/core/GameNews.h"
#include "game/core/GameState.h"
#include "game/core/GeneralNumber.h"
#include "game/core/Loudness.h"
#include "game/core/MissingReference.h"
#include "game/player/Character_Movement.h"
#include "game/sandbox/SandboxMgr.h"

namespace game {

ManagerInstance<GameCanvas> GameCanvas::Instance;
bool GameCanvas::AddedEvent = false;
GameCanvas::Event GameCanvas::OnEnter;
GameCanvas::Event GameCanvas::OnExit;
GameCanvas::Event GameCanvas::OnShootUp;
GameCanvas::Event GameCanvas::OnShootDown;
GameCanvas::Event GameCanvas::OnRotateLeftUp;
GameCanvas::Event GameCanvas::OnRotateLeftDown;
GameCanvas::Event GameCanvas::OnRotateRightUp;
GameCanvas::Event GameCanvas::OnRotateRightDown;
GameCanvas::Event GameCanvas::OnNitroDown;
GameCanvas::Event GameCanvas::OnNitroUp;

namespace {

constexpr const char* kClassName = "GameCanvas";

// Each popup has its own case and there is no default, so a compiler can warn when a new popup is
// left out. NONE, and a number outside the enumeration, give 2.
int32_t hostStateOf(GAME_POPUPS popup) {
    switch (popup) {
        case GAME_POPUPS::SETTING:
            return 4;
        case GAME_POPUPS::SANDBOX:
            return 6;
        case GAME_POPUPS::DEATH:
            return 3;
        case GAME_POPUPS::NONE:
            break;
    }
    return 2;
}

}  // namespace

// Sets every object in the list, whatever was shown before. An empty handle is passed over but
// keeps its slot, so later indexes still match the enumeration. An index past the end matches
// nothing: 3 on a list of three hides all three.
void GameCanvas::showOnly(const std::vector<engine::Handle<engine::GameObject>>& list,
                          int32_t index) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (engine::GameObject* object = list[i].get()) {
            object->setActive(static_cast<int32_t>(i) == index);
        }
    }
}

void GameCanvas::Switch_Control(GAME_CONTROLS control) {
    // NONE is past the last index, so it shows none.
    showOnly(controls, static_cast<int32_t>(control));
}

void GameCanvas::Open_Popup(GAME_POPUPS popup) {
    showOnly(popups, static_cast<int32_t>(popup));
    // The popup has already switched by now; while guiding, only the report is held back.
    if (GameState::of(services()).guiding) {
        return;
    }
    ChangeState(hostStateOf(popup));
}

void GameCanvas::ChangeState(int Num) {
    if (!Constant::instance) {
        engine::Log::error("GameCanvas: no Constant is registered; host state " +
                           std::to_string(Num) + " not reported");
        return;
    }
    Constant::instance->changeState(Num);
}

void GameCanvas::playClick() {
    const auto loudness = Loudness();
    if (engine::SoundPlayer* player = audio_Click.get(); loudness && player) {
        player->playOneShot(clip_Click, *loudness);
    }
}

void GameCanvas::erase() {
    if (!SandboxMgr::Instance) {
        engine::Log::error("GameCanvas: no SandboxMgr is registered; nothing to erase");
        return;
    }
    SandboxMgr::Instance->Erase();
}

void GameCanvas::leaveFor(const std::string& scene) {
    // loadScene is given only "Loading", so the real target travels through the store and has to
    // be written before the load is asked for.
    service<engine::KeyValueStore>().setString("Scene", scene);
    service<engine::SceneManager>().loadScene("Loading");
}

void GameCanvas::Button_Click(const std::string& name) {
    // Played before the name is looked at, so an unknown name clicks too and then does nothing.
    playClick();
    if (name == "Setting") {
        Open_Popup(GAME_POPUPS::SETTING);
    } else if (name == "SettingClose" || name == "SandboxClose") {
        Open_Popup(GAME_POPUPS::NONE);
    } else if (name == "Sandbox") {
        Open_Popup(GAME_POPUPS::SANDBOX);
        if (engine::SoundPlayer* player = audio_Sandbox.get()) {
            PlayAtVolume(*player);
        }
    } else if (name == "Erase") {
        // With a count above zero the erase runs at once; otherwise it waits for the video's
        // callback, which needs Constant.
        if (DataMgr::EraseCount() > 0) {
            erase();
        } else if (!Constant::instance) {
            engine::Log::error("GameCanvas: no Constant is registered; no video, no erase");
        } else {
            // The callback may run after a scene change has destroyed this canvas, so it holds a
            // handle and erases only if the canvas is still there. Capturing `this` could leave a
            // dangling pointer.
            engine::Handle<GameCanvas> self(*this);
            Constant::instance->openVideo([self] {
                engine::Log::info("激励清除");
                if (GameCanvas* canvas = self.get()) {
                    canvas->erase();
                }
            });
        }
    } else if (name == "Home") {
        leaveFor("Main");
    } else if (name == "Respawn") {
        leaveFor("Game");
    } else if (name == "Quit") {
        // The run ends after this frame, as when the window is closed. Only
        // a desktop has the button: a phone's app is left through the host.
        engine::Log::info("Quit: the player closed the game");
        service<engine::RunState>().requestQuit();
    }
}

// The match is exact and case-sensitive, and at most one event is raised. A name outside the table
// does nothing and logs nothing.
void GameCanvas::Event_Click(const std::string& name) {
    const std::pair<const char*, Event*> events[] = {
        {"Enter", &OnEnter},
        {"Exit", &OnExit},
        {"ShootDown", &OnShootDown},
        {"ShootUp", &OnShootUp},
        {"RotateLeftDown", &OnRotateLeftDown},
        {"RotateLeftUp", &OnRotateLeftUp},
        {"RotateRightDown", &OnRotateRightDown},
        {"RotateRightUp", &OnRotateRightUp},
        {"NitroDown", &OnNitroDown},
        {"NitroUp", &OnNitroUp},
    };
    for (const auto& [eventName, event] : events) {
        if (name == eventName) {
            event->raise();
            return;
        }
    }
}

// Takes away every handler, whoever added it. An event added to the class has to be listed here as
// well as in Event_Click, or its handlers would stay into the next load.
void GameCanvas::ClearAllEvents() {
    AddedEvent = false;
    for (Event* event :
         {&OnEnter, &OnExit, &OnShootUp, &OnShootDown, &OnRotateLeftUp, &OnRotateLeftDown,
          &OnRotateRightUp, &OnRotateRightDown, &OnNitroDown, &OnNitroUp}) {
        event->clear();
    }
}

void GameCanvas::BeginPlayScene() {
    ClearAllEvents();
    Character_Movement::Use_Gravity = true;
}

void GameCanvas::UpdateHealth(bool player, float value) {
    if (engine::Text* label = (player ? health_Player : health_Ship).get()) {
        label->setText(GeneralNumber(value));
    }
}

void GameCanvas::UpdateNitro(float value) {
    if (engine::Slider* slider = nitro.get()) {
        slider->setValue(value);
    }
}

// The events are private, so vehicles subscribe through these pairs. None of them touches
// AddedEvent: whoever adds a vehicle's handlers has to set the flag, and clear it when taking them
// off.
void GameCanvas::AddOnEnter(Event::Handler handler) {
    OnEnter.add(std::move(handler));
}
void GameCanvas::RemoveOnEnter(const Event::Handler& handler) {
    OnEnter.remove(handler);
}
void GameCanvas::AddOnExit(Event::Handler handler) {
    OnExit.add(std::move(handler));
}
void GameCanvas::RemoveOnExit(const Event::Handler& handler) {
    OnExit.remove(handler);
}
void GameCanvas::AddOnShootUp(Event::Handler handler) {
    OnShootUp.add(std::move(handler));
}
void GameCanvas::RemoveOnShootUp(const Event::Handler& handler) {
    OnShootUp.remove(handler);
}
void GameCanvas::AddOnShootDown(Event::Handler handler) {
    OnShootDown.add(std::move(handler));
}
void GameCanvas::RemoveOnShootDown(const Event::Handler& handler) {
    OnShootDown.remove(handler);
}
void GameCanvas::AddOnRotateLeftUp(Event::Handler handler) {
    OnRotateLeftUp.add(std::move(handler));
}
void GameCanvas::RemoveOnRotateLeftUp(const Event::Handler& handler) {
    OnRotateLeftUp.remove(handler);
}
void GameCanvas::AddOnRotateLeftDown(Event::Handler handler) {
    OnRotateLeftDown.add(std::move(handler));
}
void GameCanvas::RemoveOnRotateLeftDown(const Event::Handler& handler) {
    OnRotateLeftDown.remove(handler);
}
void GameCanvas::AddOnRotateRightUp(Event::Handler handler) {
    OnRotateRightUp.add(std::move(handler));
}
void GameCanvas::RemoveOnRotateRightUp(const Event::Handler& handler) {
    OnRotateRightUp.remove(handler);
}
void GameCanvas::AddOnRotateRightDown(Event::Handler handler) {
    OnRotateRightDown.add(std::move(handler));
}
void GameCanvas::RemoveOnRotateRightDown(const Event::Handler& handler) {
    OnRotateRightDown.remove(handler);
}
void GameCanvas::AddOnNitroDown(Event::Handler handler) {
    OnNitroDown.add(std::move(handler));
}
void GameCanvas::RemoveOnNitroDown(const Event::Handler& handler) {
    OnNitroDown.remove(handler);
}
void GameCanvas::AddOnNitroUp(Event::Handler handler) {
    OnNitroUp.add(std::move(handler));
}
void GameCanvas::RemoveOnNitroUp(const Event::Handler& handler) {
    OnNitroUp.remove(handler);
}

void GameCanvas::awake() {
    Instance.take(*this);
    BeginPlayScene();
}

void GameCanvas::start() {
    CheckReference(health_Player, *this, kClassName, "health_Player");
    CheckReference(audio_Click, *this, kClassName, "audio_Click");
    // This goes on to ChangeState, so outside guiding Constant has to be registered by now, or the
    // opening state 2 is not reported.
    Open_Popup(GAME_POPUPS::NONE);
    Switch_Control(GAME_CONTROLS::CHARACTER);
    // Raised last, so that a listener finds the popups closed and the character controls chosen.
    GameNews::of(services()).playScreenShown.raise();
}

}  // namespace game
