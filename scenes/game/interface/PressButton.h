#pragma once

#include <cstdint>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace scenes {

// A control held down: it reports the press when a finger lands on it and
// the release when that finger lifts, wherever it has moved by then. The
// vehicle buttons raise their "...Down" and "...Up" events through it.
class PressButton : public engine::Component, public engine::PointerHandler {
public:
    engine::Signal<> onPress;
    engine::Signal<> onRelease;

    bool held() const { return held_; }
    // What a press and a release do, for keys that stand in for a finger.
    void press();
    void release();

    uint8_t handledPointerEvents() const override {
        return engine::kPointerDown | engine::kPointerUp;
    }

protected:
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    // A control hidden while held lets go, so a boost or a roll never sticks.
    void onDisable() override;

private:
    bool held_ = false;
};

}  // namespace scenes
