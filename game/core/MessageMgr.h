#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/ManagerInstance.h"

namespace game {

// Toasts: one short message at a time over the play scene. It appears at
// full size, stays for its seconds of real time (so it runs out while the
// game's time is slowed or stopped), shrinks away in a few quick steps and
// hides. A new message replaces the one on screen at once.
class MessageMgr : public engine::Component {
public:
    // The live toast manager.
    static constexpr ManagerInstance<MessageMgr> Instance{};

    // The toast panel that is shown, scaled and hidden.
    engine::Handle<engine::GameObject> content;
    // The label inside the panel that shows the text.
    engine::Handle<engine::Text> message;
    // The panel's scale during the shrink.
    engine::Vec3 scale{0.0f};
    // How long the current toast stays at full size.
    engine::WaitRealSeconds waitSecond{2.0f};

    // Shows `str` for `duration` seconds of real time, then shrinks and hides it.
    void Show(std::string_view str, float duration);

protected:
    void awake() override;

private:
    engine::Routine ShowRoutine();

    engine::RoutineHandle showRoutine;
};

}  // namespace game
