/*
 * Shows an advisory scene for three seconds, or passes straight through it on some channels, then
 * loads the scene held in Scene. Initialize enters the advisory scene; start picks the path by
 * channel and also stores the language.
 */
#include "game/menus/Health.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Constant.h"
#include "game/core/MissingReference.h"

namespace game {
namespace {

constexpr const char* kHealthScene = "Health";
constexpr float kAdvisorySeconds = 3.0f;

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

// Registers the name that callLater uses in start, so both strings must stay equal.
void Health::awake() { defineOperation("DownHealth", [this] { DownHealth(); }); }

void Health::start() {
    std::string channel;
    if (Constant* bridge = Constant::instance.get()) {
        channel = bridge->getChannel();
    } else {
        // The channel stays empty here, which is not in the skip list, unlike "none".
        engine::Log::error("Health: no Constant in the scene; the advisory shows");
    }
    engine::GameObject* panel = health.get();
    if (!panel) {
        LogMissingReference(*this, "Health", "health");
    }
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
    // Runs on both paths and replaces any language stored earlier: "overseas" gives "en", all
    // others "zh".
    service<engine::KeyValueStore>().setString("lang", channel == "overseas" ? "en" : "zh");
}

void Health::DownHealth() { service<engine::SceneManager>().loadScene(Scene); }

}  // namespace game
