#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Marks a panel whose controls a game pad's focus walks while the panel
// shows: a popup, a menu, a mode over the screen opts in by carrying one.
// Scopes may nest and several may show at once; the focus reaches whatever
// a finger could press in any of them.
class FocusScope : public Component {
public:
    // While it shows, the pad's bound buttons press nothing: the panel's own
    // controls take the whole pad, as the layout mode's do.
    bool holdsThePad = false;
};

}  // namespace engine
