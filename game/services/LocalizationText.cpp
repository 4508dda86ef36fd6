/*
 * Asks the manager for the key's text every frame and writes it to the label only when it differs,
 * so a change needs no notification.
 */
#include "game/services/LocalizationText.h"

#include "engine/scene/GameObject.h"
#include "game/core/RequiredReferences.h"
#include "game/services/LocalizationManager.h"

namespace game {

void LocalizationText::awake() {
    RequireReferences(*this, "LocalizationText",
                      {Field("label", [this] { return getComponent<engine::Text>() != nullptr; })});
}

void LocalizationText::start() {
    label = gameObject().getComponent<engine::Text>();
    apply();
}

void LocalizationText::update() {
    apply();
}

void LocalizationText::apply() {
    engine::Text* text = label.get();
    if (!text) {
        return;
    }
    const std::string* value = LocalizationManager::GetInstance(services()).GetValue(key);
    const std::string_view wanted = value ? std::string_view(*value) : std::string_view();
    // Compared with the label itself, so text set by other code is replaced at the next update.
    if (text->text() != wanted) {
        text->setText(wanted);
    }
}

}  // namespace game
