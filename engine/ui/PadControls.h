#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PadButton.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A game pad on the interface of the canvas it lives on. Each bound button
// presses the first showing of its controls as a finger would, at the
// control's centre, and lets go with the button; so whatever lies over the
// control (a popup's backdrop, the tutorial's mask) takes the press exactly
// as it takes a touch.
// Once a pad is in use, while a FocusScope under the canvas shows, the
// d-pad moves a highlighted focus among the controls in the showing scopes
// that a finger could reach, and A clicks the focused one instead of
// pressing its own binding; a PadFocusTarget takes them first.
class PadControls : public Component {
public:
    struct Binding {
        PadButton button;
        // In order of preference; the first one that shows is pressed.
        std::vector<Handle<GameObject>> controls;
    };
    std::vector<Binding> bindings;
    // Drawn over the focused control, hidden while nothing has the focus; it
    // lets touches through and lies above every focus scope.
    Handle<RectTransform> highlight;

    // The control the d-pad has reached, if any shows now.
    GameObject* focused() const;

protected:
    void update() override;

private:
    // A button held: the point it pressed, to be let go there.
    struct Held {
        PadButton button;
        Vec2 point;
    };
    // What the showing focus scopes offer this frame.
    struct Reach {
        std::vector<GameObject*> controls;
        bool holdsThePad = false;
    };
    void pressFirstShowing(const Binding& binding);
    void releaseLifted();
    Reach reachableControls() const;
    void focus(GameObject& control);
    void moveFocus(Vec2 direction, const std::vector<GameObject*>& controls);
    void pressFocused();
    void placeHighlight();

    std::vector<Held> held_;
    Handle<GameObject> focus_;
    // Whether any pad button has been pressed on this screen.
    bool padUsed_ = false;
};

}  // namespace engine
