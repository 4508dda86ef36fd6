#pragma once

#include "engine/core/Math.h"

namespace engine {

// A control that answers a game pad's focus itself. Components that mark
// themselves with it can take the focus without answering clicks, and take
// the d-pad and A first while they have it: a slider steps, a control being
// laid out moves.
class PadFocusTarget {
public:
    virtual ~PadFocusTarget() = default;
    // Whether the focus may stop here now.
    virtual bool padFocusable() const { return true; }
    // The focus has arrived here.
    virtual void padFocused() {}
    // The d-pad pressed towards `direction` (+y up). True when the control
    // took it; false moves the focus on that way.
    virtual bool padStep(Vec2 direction) {
        (void)direction;
        return false;
    }
    // A pressed. True when the control took it; false clicks it.
    virtual bool padPress() { return false; }
};

}  // namespace engine
