#pragma once

#include <cstdint>

namespace engine {

// The pointer events a component can take, as bits of a mask.
enum PointerEventKind : uint8_t {
    kPointerDown = 1 << 0,
    kPointerDrag = 1 << 1,
    kPointerUp = 1 << 2,
    kPointerLeave = 1 << 3,
    kPointerClick = 1 << 4,
    kAllPointerEvents = kPointerDown | kPointerDrag | kPointerUp | kPointerLeave | kPointerClick,
};

// Marks a component that takes pointer events through Component's pointer
// hooks. The interface sends an event to the nearest object, from the one
// under the pointer up through its parents, that has an enabled handler for
// that kind of event.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual uint8_t handledPointerEvents() const { return kAllPointerEvents; }
};

}  // namespace engine
