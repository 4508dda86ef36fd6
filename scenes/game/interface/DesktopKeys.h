#pragma once

#include <vector>

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {
class GuideMask;
}  // namespace game

namespace scenes {

// Keys that press the on-screen controls on a desktop, raising exactly what
// a finger on those controls raises, press and release alike. A key presses
// the first of its controls that shows, so one key can open and close a
// popup or board and leave. While the tutorial's mask is up, a key presses
// only the control the mask leaves open. A key held with Ctrl is a shortcut
// of its own, so Ctrl+Z undoes and never rolls a ship.
class DesktopKeys : public engine::Component {
public:
    // The modifiers a binding wants held with its key. A plain key acts only
    // while no Ctrl is held, whatever Shift does; a Ctrl chord wants Shift
    // held exactly as it says.
    enum class Chord { Plain, Ctrl, CtrlShift };
    struct Binding {
        engine::Key key;
        // In order of preference; the first one that shows is pressed.
        std::vector<engine::Handle<engine::GameObject>> controls;
        Chord chord = Chord::Plain;
    };
    std::vector<Binding> bindings;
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
    // The modifiers held now, as a binding names them.
    Chord heldChord() const;
    void pressFirstShowing(const Binding& binding);
    void releaseLifted();
    bool maskAllows(const engine::GameObject& control) const;
    std::vector<Held> held_;
};

}  // namespace scenes
