#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PadFocusTarget.h"

namespace game {

class LayoutEditor;

// Where a game pad's focus stops for one movable control in the layout
// mode: an invisible cover the editor keeps over the shown set's control of
// its index. Touches pass through it to the editor. With the focus on it
// the control is the chosen one; A takes it up and puts it down again, and
// while it is up the d-pad moves it.
class LayoutPick : public engine::Component, public engine::PadFocusTarget {
public:
    engine::Handle<LayoutEditor> editor;
    int index = 0;

    void padFocused() override;
    bool padStep(engine::Vec2 direction) override;
    bool padPress() override;
};

}  // namespace game
