#include "game/services/LocalizationImage.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/services/LocalizationManager.h"

namespace game {

void LocalizationImage::start() {
    image = gameObject().getComponent<engine::Image>();
    if (!image) {
        engine::Log::error("LocalizationImage on \"" + gameObject().name() + "\" has no image");
    }
    key = LocalizationManager::GetInstance(services()).language;
    apply();
}

void LocalizationImage::update() {
    const std::string& language = LocalizationManager::GetInstance(services()).language;
    if (key != language) {
        key = language;
        apply();
    }
}

void LocalizationImage::apply() {
    engine::Image* target = image.get();
    if (!target) {
        return;
    }
    if (key == "zh") {
        target->setSprite(zh);
    } else if (key == "en") {
        target->setSprite(en);
    }
}

}  // namespace game
