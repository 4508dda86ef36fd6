#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace game {

// A pooled burning area: burns the character and flammable units in it for
// a fixed time, then goes back to the pool.
class FireField : public engine::Component {
public:
    // Seconds an area burns.
    static constexpr float kLifetime = 5.0f;

    // Seconds the area has been burning.
    float duration = 0.0f;

protected:
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void Recycle();
};

}  // namespace game
