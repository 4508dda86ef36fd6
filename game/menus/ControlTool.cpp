/*
 * Ties a slider or switch to the view, volume or vibration setting in DataMgr. start picks the
 * Init_ method for the type, which finds the components and fills them from the store; the Update_
 * methods later write the control's value back. They rely on the handles Init_ set, so Init_ must
 * come first.
 */
#include "game/menus/ControlTool.h"

#include <string>

#include "game/core/DataMgr.h"
#include "game/core/GeneralNumber.h"
#include "game/core/RequiredReferences.h"

namespace game {

void ControlTool::awake() {
    // A slider or a switch on the control's own object, by the setting's kind.
    RequireReferences(
        *this, "ControlTool",
        {Field(
             "sliderCom",
             [this] { return type == CONTROL_TYPE::VIBRATION || getComponent<engine::Slider>(); }),
         Field("toggleCom", [this] {
             // Each check passes outright for the kinds it does not concern, so a vibration
             // control is asked for a toggle alone and the others for a slider alone.
             return type != CONTROL_TYPE::VIBRATION || getComponent<engine::Toggle>();
         })});
}

void ControlTool::start() {
    switch (type) {
        case CONTROL_TYPE::VIEW:
            Init_View();
            break;
        case CONTROL_TYPE::SOUND:
            Init_Sound();
            break;
        case CONTROL_TYPE::VIBRATION:
            Init_Vibration();
            break;
    }
}

void ControlTool::findSliderAndLabel() {
    textCom = gameObject().getComponentInChildren<engine::Text>(true);
    sliderCom = getComponent<engine::Slider>();
}

float ControlTool::sliderValue() const {
    const engine::Slider* slider = sliderCom.get();
    return slider ? slider->value() : 0.0f;
}

void ControlTool::showValue(float value) {
    if (engine::Text* label = textCom.get()) {
        label->setText(GeneralNumber(value));
    }
}

void ControlTool::Init_View() {
    findSliderAndLabel();
    if (engine::Slider* slider = sliderCom.get()) {
        // Set without notifying, so that loading the stored value does not raise the change event
        // and run Update_View.
        slider->setValueWithoutNotify(static_cast<float>(DataMgr::View(services())));
    }
    showValue(sliderValue() / 10.0f);
}

void ControlTool::Init_Sound() {
    findSliderAndLabel();
    if (engine::Slider* slider = sliderCom.get()) {
        slider->setValueWithoutNotify(static_cast<float>(DataMgr::Volume(services())));
    }
    showValue(sliderValue());
}

void ControlTool::Init_Vibration() {
    toggleCom = getComponent<engine::Toggle>();
    if (engine::Toggle* toggle = toggleCom.get()) {
        toggle->setIsOnWithoutNotify(DataMgr::Vibration(services()));
    }
}

void ControlTool::Update_View() {
    // The cast drops the fraction, so a slider at 25.9 stores 25.
    DataMgr::View(services(), static_cast<int32_t>(sliderValue()));
    showValue(sliderValue() / 10.0f);
}

void ControlTool::Update_Sound() {
    // Stored before the menu is told: UpdateVolume is passed no value, so the new one must already
    // be in place.
    DataMgr::Volume(services(), static_cast<int32_t>(sliderValue()));
    showValue(sliderValue());
    if (MainMgr* menu = main.get()) {
        menu->UpdateVolume();
    }
}

void ControlTool::Update_Vibration() {
    // Without a toggle nothing is written and the stored setting stays as it was.
    if (const engine::Toggle* toggle = toggleCom.get()) {
        DataMgr::Vibration(services(), toggle->isOn());
    }
}

}  // namespace game
