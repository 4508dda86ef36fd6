#include "game/menus/Health.h"

#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Constant.h"
#include "game/core/RequiredReferences.h"

namespace game {
namespace {

constexpr const char* kHealthScene = "Health";
constexpr float kAdvisorySeconds = 3.0f;
constexpr const char* kLanguageKey = "lang";

// Channels whose builds show no advisory.
bool skipsAdvisory(const std::string& channel) {
    return channel == "none" || channel == "overseas" || channel == "hwedu";
}

}  // namespace

void Health::Initialize(engine::SceneManager& scenes) {
    // Already being there needs no load, which would only start the same scene again.
    if (scenes.activeSceneName() == kHealthScene) {
        return;
    }
    scenes.loadScene(kHealthScene);
}

void Health::awake() {
    RequireReferences(*this, "Health", {Field("health", health), InScene("Constant", [this] {
                                            return Constant::instance.in(*this) != nullptr;
                                        })});
    defineOperation("DownHealth", [this] { DownHealth(); });
}

void Health::start() {
    std::string channel;
    bool onPhone = false;
    if (Constant* bridge = Constant::instance.in(*this)) {
        channel = bridge->getChannel();
        onPhone = bridge->onAndroid();
    }
    engine::GameObject* panel = health.get();
    if (skipsAdvisory(channel)) {
        if (panel) {
            panel->setActive(false);
        }
        DownHealth();
    } else {
        if (panel) {
            panel->setActive(true);
        }
        callLater("DownHealth", kAdvisorySeconds);
    }
    // A phone's build speaks its channel's language at every launch. On
    // desktop the player chooses it in the settings, and the choice holds:
    // only a first launch takes the channel's.
    engine::KeyValueStore& store = service<engine::KeyValueStore>();
    if (onPhone || !store.hasKey(kLanguageKey)) {
        store.setString(kLanguageKey, channel == "overseas" ? "en" : "zh");
    }
}

void Health::DownHealth() {
    service<engine::SceneManager>().loadScene(Scene);
}

}  // namespace game
