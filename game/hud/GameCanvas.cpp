/*
 * Connects the play scene's interface to the rest of the game from two sides. Button names arrive
 * through Button_Click and Event_Click, while the subsystems' news arrives through the handlers
 * that listenToTheNews adds. Either way the work ends in small steps: one object of a list is
 * switched on, a label or gauge is written, or a state number goes to Constant. awake registers
 * the canvas and its handlers before start raises playScreenShown, so news sent in answer to that
 * already finds the canvas listening.
 */
#include "game/hud/GameCanvas.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SignalTarget.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Constant.h"
#include "game/core/DataMgr.h"
#include "game/core/GameNews.h"
#include "game/core/GameState.h"
#include "game/core/GeneralNumber.h"
#include "game/core/Loudness.h"
#include "game/core/RequiredReferences.h"
#include "game/core/ShowObject.h"
#include "game/player/CrosshairTool.h"
#include "game/player/LookJoystick.h"
#include "game/sandbox/SandboxAutosave.h"
#include "game/sandbox/SandboxHistory.h"
#include "game/sandbox/SandboxMgr.h"

namespace game {

namespace {

constexpr const char* kClassName = "GameCanvas";

// Gives the number that Open_Popup passes to ChangeState. NONE leaves the switch and gets 2, so
// opening the settings sends 4 and closing them sends 2.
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

void GameCanvas::showOnly(const std::vector<engine::Handle<engine::GameObject>>& list,
                          int32_t index) {
    // An index that matches no entry, such as 3 in a list of three, switches the whole list off.
    // An empty handle is skipped but still counts as a position, so the objects after it keep
    // their indices.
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
    // While guiding, the popup itself still opens or closes; only the state number is held back.
    if (GameState::of(services()).guiding) {
        return;
    }
    ChangeState(hostStateOf(popup));
}

void GameCanvas::ChangeState(int Num) {
    if (Constant* bridge = Constant::instance.in(*this)) {
        bridge->changeState(Num);
    }
}

void GameCanvas::playClick() {
    const auto loudness = Loudness(services());
    // Without a loudness there is no click at all. The test has to come before the loudness is
    // dereferenced in the call below.
    if (engine::SoundPlayer* player = audio_Click.get(); loudness && player) {
        player->playOneShot(clip_Click, *loudness);
    }
}

void GameCanvas::erase() {
    if (SandboxMgr* sandbox = SandboxMgr::Instance.in(*this)) {
        sandbox->Erase();
    }
}

void GameCanvas::keepSandbox() {
    if (SandboxAutosave* autosave = SandboxAutosave::Instance.in(*this)) {
        autosave->Save();
    }
}

void GameCanvas::leaveFor(const std::string& scene) {
    // Saving goes first, while this scene's autosave can still be looked up. The destination is
    // only written to the store under "Scene"; the scene asked for here is "Loading" whatever the
    // destination, so "Home" stores "Main" and "Respawn" stores "Game".
    keepSandbox();
    service<engine::KeyValueStore>().setString("Scene", scene);
    service<engine::SceneManager>().loadScene("Loading");
}

void GameCanvas::Button_Click(const std::string& name) {
    // The click sounds before the name is looked at, so a name that matches no branch still clicks
    // and then does nothing.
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
        // With a count of 1 the sandbox is erased at once. With 0 the erasing waits for the
        // callback given to openVideo, and without a Constant the button does nothing more.
        if (DataMgr::EraseCount(services()) > 0) {
            erase();
        } else if (Constant* bridge = Constant::instance.in(*this)) {
            // The callback may run after this canvas is gone, so it holds a handle and asks it
            // again instead of keeping a bare pointer.
            engine::Handle<GameCanvas> self(*this);
            bridge->openVideo([self] {
                engine::Log::info("激励清除");
                if (GameCanvas* canvas = self.get()) {
                    canvas->erase();
                }
            });
        }
    } else if (name == "Undo") {
        if (SandboxHistory* history = SandboxHistory::Instance.in(*this)) {
            history->Undo();
        }
    } else if (name == "Redo") {
        if (SandboxHistory* history = SandboxHistory::Instance.in(*this)) {
            history->Redo();
        }
    } else if (name == "Home") {
        leaveFor("Main");
    } else if (name == "Respawn") {
        leaveFor("Game");
    } else if (name == "Quit") {
        // The run ends after this frame, as when the window is closed. Only
        // a desktop has the button: a phone's app is left through the host.
        engine::Log::info("Quit: the player closed the game");
        // leaveFor is not used here because no scene follows, so the sandbox has to be saved
        // separately, before the quit is requested.
        keepSandbox();
        service<engine::RunState>().requestQuit();
    }
}

void GameCanvas::Event_Click(const std::string& name) {
    // A name without an event gives null, and the press is then dropped.
    if (Event* event = GameState::of(services()).vehicleEvents.Named(name)) {
        event->raise();
    }
}

void GameCanvas::ClearAllEvents() {
    GameState::of(services()).vehicleEvents.ClearAllEvents();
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

void GameCanvas::listenToTheNews() {
    GameNews& news = GameNews::of(services());
    // The target and the operation name together identify a handler, so a name changed here must
    // also be changed wherever that handler is removed. The lambdas capture the bare canvas and
    // may run only while it exists.
    const engine::SignalTarget self = engine::signalTarget(*this);
    news.controlsChanged.add(
        {self, "Switch_Control", [this](GAME_CONTROLS control) { Switch_Control(control); }});
    news.playerDied.add({self, "PlayerDied", [this] { PlayerDied(); }});
    news.healthChanged.add(
        {self, "UpdateHealth", [this](bool player, float value) { UpdateHealth(player, value); }});
    news.nitroChanged.add({self, "UpdateNitro", [this](float value) { UpdateNitro(value); }});
    news.atVehicle.add({self, "ShowEnterButton", [this](bool at) { ShowObject(enterBtn, at); }});
    news.weaponSwitched.add({self, "ShowGravyButton",
                             [this](bool placementGun) { ShowObject(gravyBtn, placementGun); }});
    news.weaponShown.add(
        {self, "ShowWeapon", [this](const engine::SpriteRef& icon, const std::string& ammunition) {
             ShowWeapon(icon, ammunition);
         }});
    news.shipBoarded.add({self, "ShipBoarded", [this](engine::Transform& ship, bool boostMeter) {
                              ShipBoarded(ship, boostMeter);
                          }});
    news.shipLeft.add({self, "ShipLeft", [this] {
                           if (CrosshairTool* aim = crosshair.get()) {
                               aim->ship = nullptr;
                           }
                       }});
}

void GameCanvas::PlayerDied() {
    // NONE takes away every control set, so no play buttons remain beside the death popup. The
    // popup then sends 3, unless the game is guiding.
    Switch_Control(GAME_CONTROLS::NONE);
    Open_Popup(GAME_POPUPS::DEATH);
}

void GameCanvas::ShowWeapon(const engine::SpriteRef& icon, const std::string& ammunition) {
    if (engine::Image* picture = mainIcon.get()) {
        picture->setSprite(icon);
    }
    if (engine::Text* label = amount.get()) {
        label->setText(ammunition);
    }
}

void GameCanvas::ShipBoarded(engine::Transform& ship, bool boostMeter) {
    // Set on each boarding, not only when there is a meter, so a ship without one hides what the
    // ship before it showed.
    ShowObject(bsActive, boostMeter);
    if (CrosshairTool* aim = crosshair.get()) {
        aim->ship = ship;
    }
}

void GameCanvas::awake() {
    // The look pads and the board button are what the subsystems need of the hub.
    RequireReferences(
        *this, kClassName,
        {Field("health_Player", health_Player), Field("audio_Click", audio_Click),
         Field("enterBtn", enterBtn), Field("characterLooked", characterLooked),
         Field("shipLooked", shipLooked), Field("turretLooked", turretLooked),
         Field("shipMovement", shipMovement),
         InScene("Constant", [this] { return Constant::instance.in(*this) != nullptr; }),
         InScene("SandboxMgr", [this] { return SandboxMgr::Instance.in(*this) != nullptr; })});
    // The same object is registered under both types: code that knows only PlayControls finds this
    // canvas without depending on GameCanvas.
    Instance.take(*this);
    PlayControls::Instance.take(*this);
    GameState::of(services()).BeginPlayScene();
    listenToTheNews();
}

void GameCanvas::start() {
    Open_Popup(GAME_POPUPS::NONE);
    Switch_Control(GAME_CONTROLS::CHARACTER);
    // Raised last, so listeners meet the canvas with its popups closed and the character's
    // controls shown, and nothing they change in answer is overwritten by the two calls above.
    GameNews::of(services()).playScreenShown.raise();
}

}  // namespace game
