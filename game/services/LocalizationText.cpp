#include "game/services/LocalizationText.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/services/LocalizationManager.h"

namespace game {

void LocalizationText::start() {
    label = gameObject().getComponent<engine::Text>();
    if (!label) {
        engine::Log::error("LocalizationText on \"" + gameObject().name() + "\" has no label");
    }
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
    if (text->text() != wanted) {
        text->setText(wanted);
    }
}

}  // namespace game
