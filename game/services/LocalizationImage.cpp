/*
 * Compares the manager's language with the last one applied each frame, and sets a sprite only
 * when they differ.
 */
#include "game/services/LocalizationImage.h"

#include "engine/scene/GameObject.h"
#include "game/core/RequiredReferences.h"
#include "game/services/LocalizationManager.h"

namespace game {

void LocalizationImage::awake() {
    RequireReferences(
        *this, "LocalizationImage",
        {Field("image", [this] { return getComponent<engine::Image>() != nullptr; })});
}

void LocalizationImage::start() {
    image = gameObject().getComponent<engine::Image>();
    // Taken before apply(), which picks the sprite by `key`; update() then finds no difference
    // until the language changes, so the sprite is not set again each frame.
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
