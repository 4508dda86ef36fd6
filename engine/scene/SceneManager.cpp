/*
 * Keeps the list of scenes and swaps the world's content from one to another. A plain load runs at
 * once, or waits in requestedIndex_ while a frame or another activation is in progress. A
 * background load prepares on its own thread and queues in backgroundLoads_. processPending
 * carries out both kinds of waiting load, and every load ends in activate.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Progress of a background load while it prepares; the rest is activation.
constexpr float kPreparedProgress = 0.9f;

}  // namespace

SceneLoad::~SceneLoad() {
    // Destroying a thread that is still joinable ends the program, and the worker writes into this
    // object until it finishes.
    if (worker_.joinable()) {
        worker_.join();
    }
}

SceneManager::~SceneManager() {
    // Callers may share ownership of a load, so dropping the list alone might not wait for its
    // worker.
    for (const auto& load : backgroundLoads_) {
        if (load->worker_.joinable()) {
            load->worker_.join();
        }
    }
}

// The build index is the scene's position in the list; a duplicate name gets the index of the
// first.
int SceneManager::registerScene(SceneDefinition definition) {
    if (buildIndexOf(definition.name) >= 0) {
        Log::error("scene \"" + definition.name + "\" is registered twice; the first stays");
        return buildIndexOf(definition.name);
    }
    scenes_.push_back(std::move(definition));
    return static_cast<int>(scenes_.size()) - 1;
}

int SceneManager::buildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool SceneManager::loadScene(std::string_view name) {
    const int index = buildIndexOf(name);
    if (index < 0) {
        Log::error("cannot load scene \"" + std::string(name) + "\": there is no such scene");
        return false;
    }
    return requestLoad(index);
}

bool SceneManager::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::error("cannot load scene " + std::to_string(buildIndex) +
                   ": there is no scene with that build index");
        return false;
    }
    return requestLoad(buildIndex);
}

bool SceneManager::requestLoad(int buildIndex) {
    if (inFrame_ || activating_) {
        // Only the latest request is kept: asking for scene 2 and then 5 in one frame loads just
        // 5. The result is true although nothing has loaded yet.
        requestedIndex_ = buildIndex;
    } else {
        activate(buildIndex, prepareNow(buildIndex));
    }
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(std::string_view name) {
    auto load = std::shared_ptr<SceneLoad>(new SceneLoad(std::string(name)));
    load->buildIndex_ = buildIndexOf(name);
    if (load->buildIndex_ < 0) {
        Log::error("cannot load scene \"" + std::string(name) + "\": there is no such scene");
        // A failed load is returned but never queued, so it is never activated.
        load->failed_ = true;
        return load;
    }
    const SceneDefinition& definition = scenes_[static_cast<size_t>(load->buildIndex_)];
    if (!definition.prepare) {
        load->progress_ = kPreparedProgress;
        load->prepared_ = true;
    } else {
        SceneLoad* raw = load.get();
        // The worker gets its own copy of prepare, as registering more scenes can move the
        // definitions. The raw pointer holds because ~SceneLoad joins before the fields are
        // destroyed.
        load->worker_ = std::thread([raw, prepare = definition.prepare] {
            raw->preparation_ = prepare([raw](float fraction) {
                // Scales the step's 0..1 onto 0..0.9: a fraction of 0.5 reads as 0.45, and 1.5 is
                // clamped to give 0.9.
                raw->progress_ = kPreparedProgress * std::clamp(fraction, 0.0f, 1.0f);
            });
            raw->progress_ = kPreparedProgress;
            // Set last, because processPending takes it as the sign that preparation_ is filled.
            raw->prepared_ = true;
        });
    }
    if (definition.warmUp) {
        load->warmStep_ = definition.warmUp();
    }
    backgroundLoads_.push_back(load);
    return load;
}

void SceneManager::addStartHook(std::function<void()> hook) { startHooks_.push_back(std::move(hook)); }

void SceneManager::addListener(Listener listener) { listeners_.push_back(std::move(listener)); }

void SceneManager::processPending() {
    runRequestedLoad();
    for (const std::shared_ptr<SceneLoad>& load : backgroundLoads_) {
        // One warm-up step per load and pass, until a step returns false. Activation does not wait
        // for the remaining steps.
        if (load->warmStep_ && !load->warmStep_()) {
            load->warmStep_ = nullptr;
        }
    }
    // Loads are activated in the order they were started.
    while (!backgroundLoads_.empty()) {
        const std::shared_ptr<SceneLoad> load = backgroundLoads_.front();
        // A load that is not ready also holds back those behind it, even prepared ones.
        if (!load->isPrepared() || !load->allowActivation_) {
            break;
        }
        // A scene without a prepare step had no worker to wait for.
        if (load->worker_.joinable()) {
            load->worker_.join();
        }
        // The local shared pointer keeps the load alive after it leaves the queue.
        backgroundLoads_.erase(backgroundLoads_.begin());
        activate(load->buildIndex_, std::move(load->preparation_));
        load->progress_ = 1.0f;
        load->done_ = true;
    }
}

std::unique_ptr<ScenePreparation> SceneManager::prepareNow(int buildIndex) {
    const SceneDefinition& definition = scenes_[static_cast<size_t>(buildIndex)];
    // Runs on the calling thread and ignores progress; without a prepare step, build receives
    // null.
    return definition.prepare ? definition.prepare([](float) {}) : nullptr;
}

void SceneManager::activate(int buildIndex, std::unique_ptr<ScenePreparation> preparation) {
    // Hooks of the old or the new scene are on the stack until the end:
    // a load they ask for waits until this one is complete.
    activating_ = true;
    world_.destroyAllExceptKept();
    for (const Listener& listener : listeners_) {
        if (listener.unloaded) {
            listener.unloaded();
        }
    }
    const SceneDefinition& definition = scenes_[static_cast<size_t>(buildIndex)];
    // Set before build, so that code run from there on finds the new scene as the active one.
    activeName_ = definition.name;
    activeIndex_ = buildIndex;
    {
        // The hold ends with this block, before the loaded listeners run.
        World::ActivationHold hold(world_);
        if (definition.build) {
            definition.build(world_, preparation.get());
        }
    }
    for (const Listener& listener : listeners_) {
        if (listener.loaded) {
            listener.loaded();
        }
    }
    if (!startHooksRan_) {
        // Start hooks run once, after the first scene's loaded listeners; later activations skip
        // them.
        startHooksRan_ = true;
        for (const auto& hook : startHooks_) {
            hook();
        }
    }
    activating_ = false;
    // Outside a frame, a load requested during this activation runs now; inside one it waits for
    // processPending.
    if (!inFrame_) {
        runRequestedLoad();
    }
}

void SceneManager::runRequestedLoad() {
    if (requestedIndex_ >= 0) {
        // Cleared before activating, so a request made meanwhile is kept as a new one.
        const int index = std::exchange(requestedIndex_, -1);
        activate(index, prepareNow(index));
    }
}

}  // namespace engine
