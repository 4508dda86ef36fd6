#include "scenes/ToastPanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageMgr.h"
#include "game/services/LocalizationManager.h"

namespace scenes {
namespace {

constexpr float kToastSeconds = 2.0f;

}  // namespace

void buildToastPanel(engine::World& world) {
    engine::RectTransform& canvas = engine::RectTransform::create(world, "ToastCanvas");
    canvas.gameObject().addComponent<engine::Canvas>().setSortOrder(100);

    engine::RectTransform& panel = engine::RectTransform::create(world, "Content", &canvas);
    panel.setSizeDelta({1200.0f, 140.0f});
    auto& band = panel.gameObject().addComponent<engine::Image>();
    band.setColor({0.0f, 0.0f, 0.0f, 0.7f});
    band.setRaycastTarget(false);

    engine::RectTransform& label = engine::RectTransform::create(world, "Message", &panel);
    label.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    label.setSizeDelta({0.0f, 0.0f});
    auto& text = label.gameObject().addComponent<engine::Text>();
    text.setFontSize(48);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.setRaycastTarget(false);

    auto& toasts = canvas.gameObject().addComponent<game::MessageMgr>();
    toasts.content = &panel.gameObject();
    toasts.message = &text;
    panel.gameObject().setActive(false);
}

void showToast(std::string_view key) {
    game::MessageMgr* toasts = game::MessageMgr::Instance.get();
    if (!toasts) {
        return;
    }
    const std::string* text = game::LocalizationManager::GetInstance().GetValue(key);
    toasts->Show(text ? std::string_view(*text) : key, kToastSeconds);
}

}  // namespace scenes
