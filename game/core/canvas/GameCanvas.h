#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/EngineObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ManagerInstance.h"

namespace game {

class CrosshairTool;
class LookJoystick;

// The on-screen control sets, indexed in `controls`.
enum class GAME_CONTROLS : int32_t { CHARACTER = 0, SHIP = 1, TURRET = 2, NONE = 3 };

// The popups, indexed in `popups`.
enum class GAME_POPUPS : int32_t { SETTING = 0, SANDBOX = 1, DEATH = 2, NONE = 3 };

// The play scene's interface hub: switches the control sets and popups,
// routes the named buttons, shows health and boost, and holds the vehicle
// events through which the on-screen vehicle buttons reach the vehicle the
// player stands at.
class GameCanvas : public engine::Component {
public:
    // The vehicle events' kind: handlers bound to a target and one of its
    // operations, so that a handler is removed by naming both again.
    using Event = engine::Signal<>;

    static ManagerInstance<GameCanvas> Instance;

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
    engine::Handle<engine::Joystick> shipMovement;
    engine::Handle<LookJoystick> shipLooked;
    engine::Handle<LookJoystick> turretLooked;
    engine::Handle<LookJoystick> characterLooked;
    engine::AudioClipRef clip_Click;
    engine::Handle<engine::SoundPlayer> audio_Click;
    engine::Handle<engine::SoundPlayer> audio_Sandbox;

    // True while one vehicle's handlers are subscribed; belongs to the process.
    static bool AddedEvent;

    void Switch_Control(GAME_CONTROLS control);
    void Open_Popup(GAME_POPUPS popup);
    void Button_Click(const std::string& name);
    void Event_Click(const std::string& name);
    void ChangeState(int Num);
    static void ClearAllEvents();
    // Starts a load of the play scene afresh: the vehicle events and
    // AddedEvent lose the handlers of an earlier load (their vehicles are
    // gone), and gravity is back on for a character that left mid-climb.
    // The hub's awake calls it, once per load and before anything subscribes
    // (the vehicle triggers subscribe on contact, after every awake).
    static void BeginPlayScene();
    void UpdateHealth(bool player, float value);
    void UpdateNitro(float value);

    static void AddOnEnter(Event::Handler handler);
    static void RemoveOnEnter(const Event::Handler& handler);
    static void AddOnExit(Event::Handler handler);
    static void RemoveOnExit(const Event::Handler& handler);
    static void AddOnShootUp(Event::Handler handler);
    static void RemoveOnShootUp(const Event::Handler& handler);
    static void AddOnShootDown(Event::Handler handler);
    static void RemoveOnShootDown(const Event::Handler& handler);
    static void AddOnRotateLeftUp(Event::Handler handler);
    static void RemoveOnRotateLeftUp(const Event::Handler& handler);
    static void AddOnRotateLeftDown(Event::Handler handler);
    static void RemoveOnRotateLeftDown(const Event::Handler& handler);
    static void AddOnRotateRightUp(Event::Handler handler);
    static void RemoveOnRotateRightUp(const Event::Handler& handler);
    static void AddOnRotateRightDown(Event::Handler handler);
    static void RemoveOnRotateRightDown(const Event::Handler& handler);
    static void AddOnNitroDown(Event::Handler handler);
    static void RemoveOnNitroDown(const Event::Handler& handler);
    static void AddOnNitroUp(Event::Handler handler);
    static void RemoveOnNitroUp(const Event::Handler& handler);

protected:
    void awake() override;
    void start() override;

private:
    static void showOnly(const std::vector<engine::Handle<engine::GameObject>>& list,
                         int32_t index);
    void playClick();
    void erase();
    void leaveFor(const std::string& scene);

    // The vehicle events; they belong to the process and outlive the scene.
    static Event OnEnter;
    static Event OnExit;
    static Event OnShootUp;
    static Event OnShootDown;
    static Event OnRotateLeftUp;
    static Event OnRotateLeftDown;
    static Event OnRotateRightUp;
    static Event OnRotateRightDown;
    static Event OnNitroDown;
    static Event OnNitroUp;
};

}  // namespace game
