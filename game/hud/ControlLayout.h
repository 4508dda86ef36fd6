#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/ControlPlacement.h"

namespace game {

class LookJoystick;

// The play screen's controls a player may move and size, by control set,
// each kept in the settings store under "Layout/" and its name. Stored
// places are checked as they are read: one that is broken, or off the
// screen as the window now is, leaves its control in the default place and
// says so in the log. Lives on the play screen's canvas.
class ControlLayout : public engine::Component {
public:
    struct Control {
        std::string name;
        engine::Handle<engine::RectTransform> rect;
        // Moved and sized with it: a gauge drawn around a button.
        std::vector<engine::Handle<engine::RectTransform>> companions;
    };

    // Indexed by GAME_CONTROLS.
    std::vector<std::vector<Control>> sets;
    // The look pads, whose buttons rest where the layout puts them.
    std::vector<engine::Handle<LookJoystick>> pads;
    // A set's look pad and the move stick beside it: the pad takes the side
    // of the screen that the stick is not on.
    struct LookArea {
        engine::Handle<engine::RectTransform> pad;
        engine::Handle<engine::RectTransform> stick;
    };
    std::vector<LookArea> lookAreas;

    // The control of `set` under `screenPoint`; -1 for none.
    int ControlAt(int set, engine::Vec2 screenPoint) const;
    // The control's rectangle on the screen; empty for no such control.
    engine::UiRect ScreenRect(int set, int control) const;
    float Scale(int set, int control) const;
    // Drags the control by `pixels`, kept on the screen and off the set's
    // other controls, and keeps its new place.
    void Drag(int set, int control, engine::Vec2 pixels);
    // Sizes the control towards `scale` (within the sizes a control may
    // take), as far as the screen and the set's other controls allow, and
    // keeps it.
    void Resize(int set, int control, float scale);
    // Every control back in its default place and size, forgotten by the store.
    void Reset();

protected:
    void start() override;

private:
    // What the layout knows of a control beyond the set-up's handles.
    struct Placed {
        ControlPlacement initial;
        ControlPlacement now;
        // Unscaled, in reference units.
        engine::Vec2 size{0.0f};
    };

    bool valid(int set, int control) const;
    Placed& placed(int set, int control) { return placed_[set][control]; }
    // The screen rectangle of a control of `size` placed at `placement`.
    engine::UiRect onScreen(engine::Vec2 size, const ControlPlacement& placement) const;
    // The screen rectangles of the set's controls other than `control`.
    std::vector<engine::UiRect> others(int set, int control) const;
    // Where the stored value puts the control, or its default place.
    ControlPlacement stored(const Control& control, const Placed& placed) const;
    void place(int set, int control, const ControlPlacement& placement);
    void keep(int set, int control) const;
    // Moves each look pad to the side away from its stick; the buttons on
    // it stay where they are on the screen.
    void followSticks() const;
    engine::UiRect screen() const;

    engine::Handle<engine::Canvas> canvas_;
    std::vector<std::vector<Placed>> placed_;
};

}  // namespace game
