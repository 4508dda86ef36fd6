#pragma once

#include "engine/scene/Component.h"

namespace game {

// Keeps the recent list of the picker: each object the sandbox manager
// places goes first in the stored list of the last placed.
class RecentPlacements : public engine::Component {
protected:
    void awake() override;
};

}  // namespace game
