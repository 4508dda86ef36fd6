/*
 * Shows toasts with a restartable routine: Show sets up the panel and starts ShowRoutine, which
 * waits, shrinks and hides it.
 */
#include "game/core/MessageMgr.h"

#include "game/core/RequiredReferences.h"

namespace game {

void MessageMgr::awake() {
    RequireReferences(*this, "MessageMgr", {Field("content", content)});
    Instance.take(*this);
}

void MessageMgr::Show(std::string_view str, float duration) {
    engine::GameObject* panel = content.get();
    if (!panel) {
        return;
    }
    waitSecond = engine::WaitRealSeconds(duration);
    // A routine left running would go on shrinking the new toast and hide it early.
    if (showRoutine) {
        stopRoutine(showRoutine);
        showRoutine = {};
    }
    if (engine::Text* label = message.get()) {
        label->setText(str);
    }
    scale = engine::Vec3(1.0f);
    panel->transform().setLocalScale(scale);
    panel->setActive(true);
    showRoutine = startRoutine(ShowRoutine());
}

engine::Routine MessageMgr::ShowRoutine() {
    co_await waitSecond;
    // Steps of 0.1 from 1.0 end near 0.1 after about nine rounds; the panel is then hidden, not
    // shrunk to zero.
    while (scale.x > 0.1f) {
        scale -= engine::Vec3(0.1f);
        if (engine::GameObject* panel = content.get()) {
            panel->transform().setLocalScale(scale);
        }
        co_await engine::WaitRealSeconds(0.01f);
    }
    if (engine::GameObject* panel = content.get()) {
        panel->setActive(false);
    }
    showRoutine = {};
}

}  // namespace game
