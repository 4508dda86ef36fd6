#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Signal.h"
#include "engine/image/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ManagerInstance.h"
#include "game/core/PlayScreen.h"
#include "game/player/PlayControls.h"

namespace game {

class CrosshairTool;

// The play scene's interface hub, above every subsystem: switches the
// control sets and popups, routes the named buttons, raises the vehicle
// buttons' events, and shows what the subsystems' news tells (health, boost,
// the weapon in hand, the board button, the death popup). Its look pads are
// lent to the subsystems as their PlayControls.
class GameCanvas : public PlayControls {
public:
    // The vehicle events' kind: handlers bound to a target and one of its
    // operations, so that a handler is removed by naming both again.
    using Event = engine::Signal<>;

    static constexpr ManagerInstance<GameCanvas> Instance{};

    // Indexed by GAME_CONTROLS.
    std::vector<engine::Handle<engine::GameObject>> controls;
    // Indexed by GAME_POPUPS.
    std::vector<engine::Handle<engine::GameObject>> popups;
    // The current hand weapon's icon and ammunition.
    engine::Handle<engine::Image> mainIcon;
    engine::Handle<engine::Text> amount;
    engine::Handle<CrosshairTool> crosshair;
    // Shown by a ship that has a boost meter.
    engine::Handle<engine::GameObject> bsActive;
    // The ship's boost gauge; may be absent.
    engine::Handle<engine::Slider> nitro;
    engine::Handle<engine::Text> health_Player;
    engine::Handle<engine::Text> health_Ship;
    // Shown only while the placement gun is in hand.
    engine::Handle<engine::GameObject> gravyBtn;
    // Shown while the character stands at a vehicle.
    engine::Handle<engine::GameObject> enterBtn;
    engine::AudioClipRef clip_Click;
    engine::Handle<engine::SoundPlayer> audio_Click;
    engine::Handle<engine::SoundPlayer> audio_Sandbox;

    void Switch_Control(GAME_CONTROLS control);
    void Open_Popup(GAME_POPUPS popup);
    void Button_Click(const std::string& name);
    // Raises the vehicle event of that name (VehicleEvents).
    void Event_Click(const std::string& name);
    void ChangeState(int Num);
    // Lets go of the vehicle the buttons reach: see VehicleEvents.
    void ClearAllEvents();
    void UpdateHealth(bool player, float value);
    void UpdateNitro(float value);

protected:
    // Registers, names what the set-up must give, starts the play scene
    // afresh (GameState::BeginPlayScene) and listens to the subsystems' news.
    void awake() override;
    void start() override;

private:
    static void showOnly(const std::vector<engine::Handle<engine::GameObject>>& list,
                         int32_t index);
    void playClick();
    void erase();
    // The sandbox is kept on the way out of the play scene.
    void keepSandbox();
    void leaveFor(const std::string& scene);
    void listenToTheNews();
    void PlayerDied();
    void ShowWeapon(const engine::SpriteRef& icon, const std::string& ammunition);
    void ShipBoarded(engine::Transform& ship, bool boostMeter);
};

}  // namespace game
