/*
 * Builds the toast panel and shows messages on it: showToast looks up the service that
 * buildToastPanel's component provides and hands it the translated text.
 */
#include "scenes/ToastPanel.h"

#include "game/core/MessageMgr.h"
#include "game/services/LocalizationManager.h"
#include "scenes/Widgets.h"

namespace scenes {
namespace {

constexpr float kToastSeconds = 2.0f;

}  // namespace

void buildToastPanel(engine::World& world) {
    engine::RectTransform& canvas = screenCanvas(world, "ToastCanvas", 100);
    engine::RectTransform& panel =
        element(world, "Content", canvas, {0.0f, 0.0f}, {1200.0f, 140.0f});
    coloured(panel, {0.0f, 0.0f, 0.0f, 0.7f}).setRaycastTarget(false);
    engine::Text& text = label(fullPanel(world, "Message", panel), 48);

    auto& toasts = canvas.gameObject().addComponent<game::MessageMgr>();
    toasts.content = &panel.gameObject();
    toasts.message = &text;
    // Only the panel is hidden; MessageMgr sits on the canvas, which stays active.
    panel.gameObject().setActive(false);
}

// Without a toast panel in the world, the call does nothing.
void showToast(const engine::Services& world, std::string_view key) {
    game::MessageMgr* toasts = game::MessageMgr::Instance.in(world);
    if (!toasts) {
        return;
    }
    const std::string* text = game::LocalizationManager::GetInstance(world).GetValue(key);
    // A key with no translation is shown as it stands.
    toasts->Show(text ? std::string_view(*text) : key, kToastSeconds);
}

}  // namespace scenes
