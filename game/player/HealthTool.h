#pragma once

#include "engine/scene/Component.h"

namespace game {

// A marker component of the health display; it does nothing on its own.
class HealthTool : public engine::Component {
protected:
    void start() override;
    void update() override;
};

}  // namespace game
