/*
 * Shows or hides a menu button once, at start, by its kind and by the channel or reward flag the
 * Constant bridge reports, and sends its clicks to the matching action. awake takes the button
 * control that start then hooks onClick to, so it has to run first. The bridge is looked up anew
 * at each use; without one the channel counts as "none" and the actions that go through it do
 * nothing. Switching language and logging off work on the key-value store and the language manager
 * instead.
 */
#include "game/menus/ButtonMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/image/SpriteLibrary.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/core/Constant.h"
#include "game/core/RequiredReferences.h"
#include "game/services/LocalizationManager.h"

namespace game {
namespace {

constexpr const char* kAgeSprites = "My/Textrues/";
constexpr int32_t kAdultAge = 18;

// Every button asks the bridge; without one it shows what test mode would.
Constant* bridge(const engine::Component& button) {
    return Constant::instance.in(button);
}

std::string channel(const engine::Component& button) {
    Constant* constant = bridge(button);
    return constant ? constant->getChannel() : "none";
}

}  // namespace

void ButtonMgr::awake() {
    btn = getComponent<engine::Button>();
    RequireReferences(
        *this, "ButtonMgr",
        {InScene("Constant", [this] { return Constant::instance.in(*this) != nullptr; })});
}

void ButtonMgr::start() {
    // Hidden first and brought back only if shownOn agrees, so the early return below leaves the
    // object hidden. The click handler is added before that choice, so a hidden button has it too.
    gameObject().setActive(false);
    if (engine::Button* button = btn.get()) {
        button->onClick.add([this] { onClick(); });
    }
    if (!shownOn(channel(*this))) {
        return;
    }
    gameObject().setActive(true);
    if (name == BTN::AGE) {
        showAgeBadge();
    }
}

bool ButtonMgr::shownOn(const std::string& channel) const {
    // With the channel "none" that a missing bridge gives, EXIT and AGE show and the other kinds
    // stay hidden.
    switch (name) {
        case BTN::REWARD: {
            Constant* constant = bridge(*this);
            return constant && constant->getReward();
        }
        case BTN::MOREGAME:
            return channel == "oppo";
        case BTN::YINSI:
            return channel != "none" && channel != "overseas";
        case BTN::KEFU:
            return channel == "oppo" || channel == "vivo" || channel == "hwedu";
        case BTN::EXIT:
            return true;
        case BTN::AGE:
            return channel != "overseas" && channel != "hwedu";
        case BTN::LANG:
            return channel == "hw";
        case BTN::LOGOFF:
            return channel == "hwiaa";
    }
    // Reached when the stored number matches no enumerator, such as 1, which BTN skips: the button
    // stays hidden.
    return false;
}

void ButtonMgr::showAgeBadge() {
    Constant* constant = bridge(*this);
    // An age of 12 loads "My/Textrues/12" and hides the text; 18 or more, or no bridge, hides the
    // picture and keeps the text.
    const int32_t age = constant ? constant->getAge() : kAdultAge;
    engine::Transform* picture = transform().find("img");
    engine::Transform* label = transform().find("Text");
    if (!picture || !label) {
        engine::Log::error("ButtonMgr: the age badge \"" + gameObject().name() +
                           "\" needs the children \"img\" and \"Text\"");
        return;
    }
    if (age >= kAdultAge) {
        picture->gameObject().setActive(false);
        return;
    }
    label->gameObject().setActive(false);
    if (auto* image = picture->gameObject().getComponent<engine::Image>()) {
        // A missing sprite clears the override: the image keeps its own sprite.
        image->setOverrideSprite(engine::SpriteLibrary::load(kAgeSprites + std::to_string(age)));
    }
}

void ButtonMgr::onClick() {
    switch (name) {
        case BTN::MOREGAME:
            more();
            break;
        case BTN::YINSI:
            clickYS();
            break;
        case BTN::EXIT:
            exit();
            break;
        case BTN::LANG:
            changeLang();
            break;
        case BTN::LOGOFF:
            LOGOFF();
            break;
        // A press on these kinds does nothing here; clickReward is not called from this switch.
        case BTN::REWARD:
        case BTN::KEFU:
        case BTN::AGE:
            break;
    }
}

void ButtonMgr::more() {
    if (Constant* constant = bridge(*this)) {
        constant->moreGame();
    }
}

void ButtonMgr::clickYS() {
    if (Constant* constant = bridge(*this)) {
        constant->clickYS();
    }
}

void ButtonMgr::exit() {
    if (Constant* constant = bridge(*this)) {
        constant->exit();
    }
}

void ButtonMgr::changeLang() {
    const std::string current = service<engine::KeyValueStore>().getString("lang", "");
    // setLang stores the new language as well.
    LocalizationManager::GetInstance(services()).setLang(current == "zh" ? "en" : "zh");
}

void ButtonMgr::LOGOFF() {
    // The wipe has to come before setLang, which stores its language: the other way round, the
    // "zh" written would be deleted with the rest.
    service<engine::KeyValueStore>().deleteAll();
    LocalizationManager::GetInstance(services()).setLang("zh");
    engine::SceneManager& scenes = service<engine::SceneManager>();
    scenes.loadScene(scenes.activeSceneIndex());
}

void ButtonMgr::clickReward() {
    if (Constant* constant = bridge(*this)) {
        constant->openVideo([] { engine::Log::info("激励回调成功"); });
    }
}

}  // namespace game
