#include "game/menus/LoadScene.h"

#include "engine/core/Log.h"
#include "engine/image/SpriteLibrary.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/RequiredReferences.h"

namespace game {
namespace {

constexpr const char* kFallbackScene = "Main";
constexpr float kStep = 0.02f;
constexpr float kFirstFill = 0.1f;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

void LoadScene::awake() {
    RequireReferences(*this, "LoadScene", {Field("progress", progress)});
}

void LoadScene::start() {
    // The scene that was left is gone: free the assets nothing uses now.
    const size_t freed = engine::SpriteLibrary::releaseUnused();
    if (freed > 0) {
        engine::Log::info("LoadScene: freed " + std::to_string(freed) + " sprites nothing uses");
    }
    sceneName = service<engine::KeyValueStore>().getString("Scene", kFallbackScene);
    // The store is outside input: a name no scene of the build has would
    // leave the player on the loader for good, and so would the loader's own
    // scene, which would only load itself again.
    const engine::SceneManager& scenes = service<engine::SceneManager>();
    if (scenes.buildIndexOf(sceneName) < 0) {
        engine::Log::error("LoadScene: the stored scene \"" + sceneName +
                           "\" is not in the build; opening \"" + kFallbackScene + "\"");
        sceneName = kFallbackScene;
    } else if (sceneName == scenes.activeSceneName()) {
        engine::Log::error("LoadScene: the stored scene \"" + sceneName +
                           "\" is the loader itself; opening \"" + kFallbackScene + "\"");
        sceneName = kFallbackScene;
    }
    startRoutine(Loading());
}

void LoadScene::setFill(float amount) {
    if (engine::Image* bar = progress.get()) {
        bar->setFillAmount(amount);
    }
}

engine::Routine LoadScene::Loading() {
    float fill = kFirstFill;
    float counted = 0.0f;
    setFill(fill);
    asyncLoad = service<engine::SceneManager>().loadSceneAsync(sceneName);
    asyncLoad->setAllowActivation(false);
    waitSecond = engine::WaitRealSeconds(kStep);
    while (counted < delayTime) {
        counted += kStep;
        fill += 0.9f / (delayTime * 50.0f);
        setFill(fill);
        co_await waitSecond;
    }
    co_await engine::WaitRealSeconds(kSettleSeconds);
    asyncLoad->setAllowActivation(true);
}

}  // namespace game
