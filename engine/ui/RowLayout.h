#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// Keeps the active children of its object in one row centred on the
// object's middle, `spacing` apart from centre to centre, each at its own
// height: a hidden child leaves no gap. The row is laid out again whenever
// the set of active children changed, which it checks after each frame's
// updates, so buttons that decide in their start whether they show are in
// place before the first frame is drawn.
class RowLayout : public Component {
public:
    float spacing = 100.0f;

protected:
    void lateUpdate() override;

private:
    // The active children of the last layout, in order.
    std::vector<const GameObject*> laidOut_;
    // This frame's active children, to compare with laidOut_.
    std::vector<const GameObject*> active_;
};

}  // namespace engine
