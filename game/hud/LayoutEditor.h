#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ControlLayout;

// The layout mode: a layer over the play screen's controls that takes every
// touch on it. A finger dragged from a control moves it; two fingers on the
// screen pinch the chosen control smaller or larger, and the size buttons
// that follow the chosen control step its size. One control set shows at a
// time, every control of it shown, even those the game hides for now; on
// leaving, the play screen is as it was.
// With a game pad the focus chooses a control through its pick, the left
// stick moves the chosen control, the shoulder buttons size it and, once A
// has taken it up, the d-pad moves it a step at a time.
class LayoutEditor : public engine::Component, public engine::PointerHandler {
public:
    engine::Handle<ControlLayout> layout;
    // The control sets' objects, indexed by GAME_CONTROLS.
    std::vector<engine::Handle<engine::GameObject>> sets;
    // The size buttons that lie by the chosen control.
    engine::Handle<engine::RectTransform> sizeButtons;
    // The pad's picks, one for each control of the largest set, kept over
    // the shown set's controls.
    std::vector<engine::Handle<engine::RectTransform>> picks;

    // What a size button or a shoulder button changes the size by.
    static constexpr float kSizeStep = 0.1f;

    // Shows the layer with the character's controls.
    void Begin();
    void ShowSet(int set);
    // One step larger or smaller for the chosen control.
    void Grow(float step);
    // The pad's hold on a control of the shown set: choosing it, taking it
    // up or putting it down, and a d-pad step while it is up (false when it
    // is not, and the step is not the control's).
    void Choose(int control);
    void TakeUp(int control);
    bool Nudge(int control, engine::Vec2 direction);
    void Reset();
    // Hides the layer and shows the play screen as it was.
    void End();

    uint8_t handledPointerEvents() const override {
        return engine::kPointerDown | engine::kPointerDrag | engine::kPointerUp;
    }

protected:
    // The pad's stick and shoulder buttons on the chosen control.
    void update() override;
    void lateUpdate() override;
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

private:
    // An object's own active flag before the layer showed it.
    struct WasActive {
        engine::Handle<engine::GameObject> object;
        bool active = false;
    };

    // Shows `object` and each of its parents up to `top`, noting what they were.
    void showUpTo(engine::GameObject& object, const engine::GameObject& top);
    float pinchSpan() const;
    void placePicks() const;
    void placeSizeButtons() const;

    std::vector<WasActive> before_;
    // Where each finger on the layer is.
    std::map<int32_t, engine::Vec2> fingers_;
    int set_ = 0;
    int chosen_ = -1;
    // Whether the pad has taken the chosen control up.
    bool takenUp_ = false;
    // The finger that drags the chosen control.
    int32_t dragging_ = -1;
    float pinchStartSpan_ = 0.0f;
    float pinchStartScale_ = 1.0f;
};

}  // namespace game
