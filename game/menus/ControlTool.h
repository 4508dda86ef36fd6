#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/MainMgr.h"

namespace game {

// Which setting a settings control edits.
enum class CONTROL_TYPE : int32_t { VIEW = 0, SOUND = 1, VIBRATION = 2 };

// Binds one settings control (a slider or a switch) to one stored setting:
// the control starts from the store, and each change is written at once.
// The scene set-up binds the Update_ operation that matches `type` to the
// control's value-changed event.
class ControlTool : public engine::Component {
public:
    CONTROL_TYPE type = CONTROL_TYPE::VIEW;
    // The main menu, told when the volume changes; none in the play scene.
    engine::Handle<MainMgr> main;
    engine::Handle<engine::Slider> sliderCom;
    engine::Handle<engine::Toggle> toggleCom;
    // Shows the value (view as value / 10, sound as it is).
    engine::Handle<engine::Text> textCom;

    void Update_View();
    void Update_Sound();
    void Update_Vibration();
    void Init_View();
    void Init_Sound();
    void Init_Vibration();

protected:
    // Names the slider or the switch the control must have.
    void awake() override;
    void start() override;

private:
    // The slider and the first label on this object or below it.
    void findSliderAndLabel();
    void showValue(float value);
    float sliderValue() const;
};

}  // namespace game
