/*
 * Applies its language when pressed and, on each update, sets its mark by comparing the language
 * in force with its own.
 */
#include "game/menus/LanguageButton.h"

#include "engine/scene/GameObject.h"
#include "game/core/RequiredReferences.h"
#include "game/services/LocalizationManager.h"

namespace game {
namespace {

bool readsChinese(const std::string& code) {
    return code == "zh";
}

}  // namespace

void LanguageButton::awake() {
    RequireReferences(*this, "LanguageButton", {Field("selected", selected)});
}

void LanguageButton::Choose() {
    LocalizationManager::GetInstance(services()).setLang(lan);
}

void LanguageButton::update() {
    if (engine::GameObject* mark = selected.get()) {
        const std::string& current = LocalizationManager::GetInstance(services()).language;
        // Comparing groups instead of codes means a current language of "fr" still marks the "en"
        // button.
        mark->setActive(readsChinese(current) == readsChinese(lan));
    }
}

}  // namespace game
