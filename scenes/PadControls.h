#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PadButton.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class World;
}

namespace scenes {

// A game pad on the interface. Each bound button presses the first showing
// of its controls as a finger would, at the control's centre, and lets go
// with the button; so whatever lies over the control (a popup's backdrop,
// the tutorial's mask) takes the press exactly as it takes a touch.
// Once a pad is in use, while one of the focus roots shows, the d-pad moves
// a highlighted focus among the controls under it that a finger could
// reach, and A clicks the focused one instead of pressing its own binding.
class PadControls : public engine::Component {
public:
    struct Binding {
        engine::PadButton button;
        // In order of preference; the first one that shows is pressed.
        std::vector<engine::Handle<engine::GameObject>> controls;
    };
    std::vector<Binding> bindings;
    // Panels whose controls the d-pad walks, the first that shows wins.
    std::vector<engine::Handle<engine::GameObject>> focusRoots;
    // Drawn over the focused control, hidden while nothing has the focus; it
    // lets touches through and lies above every focus root.
    engine::Handle<engine::RectTransform> highlight;

    // The control the d-pad has reached, if any shows now.
    engine::GameObject* focused() const;

protected:
    void update() override;

private:
    // A button held: the point it pressed, to be let go there.
    struct Held {
        engine::PadButton button;
        engine::Vec2 point;
    };
    void pressFirstShowing(const Binding& binding);
    void releaseLifted();
    // The controls of the showing focus root that a finger could press.
    std::vector<engine::GameObject*> reachableControls() const;
    void moveFocus(engine::Vec2 direction, const std::vector<engine::GameObject*>& controls);
    void placeHighlight();

    std::vector<Held> held_;
    engine::Handle<engine::GameObject> focus_;
    // Whether any pad button has been pressed on this screen.
    bool padUsed_ = false;
};

// The pad's focus highlight, built last on `canvas` so that it lies above
// everything: a bright translucent cover that lets touches through.
engine::RectTransform& padHighlight(engine::World& world, engine::RectTransform& canvas);

}  // namespace scenes
