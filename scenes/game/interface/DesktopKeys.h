#pragma once

#include <vector>

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {
class GuideMask;
class LookJoystick;
}  // namespace game

namespace scenes {

// Keys that press the on-screen controls on a desktop, raising exactly what
// a finger on those controls raises, press and release alike. A key presses
// the first of its controls that shows, so one key can open and close a
// popup or board and leave. While the tutorial's mask is up, a key presses
// only the control the mask leaves open. A left mouse press on a look pad,
// off its buttons, also presses that pad's fire button.
class DesktopKeys : public engine::Component {
public:
    struct Binding {
        engine::Key key;
        // In order of preference; the first one that shows is pressed.
        std::vector<engine::Handle<engine::GameObject>> controls;
    };
    std::vector<Binding> bindings;
    // The look pads whose fire button the mouse presses.
    std::vector<engine::Handle<game::LookJoystick>> pads;
    // The tutorial's mask, if the scene has one.
    engine::Handle<game::GuideMask> mask;

protected:
    void update() override;

private:
    // A key held: the control it pressed, to be released with the key.
    struct Held {
        engine::Key key;
        engine::Handle<engine::GameObject> control;
    };
    void pressFirstShowing(const Binding& binding);
    void releaseLifted();
    void fireFromMouse();
    bool maskAllows(const engine::GameObject& control) const;
    std::vector<Held> held_;
};

}  // namespace scenes
