#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class World;

// What the heavy part of a scene load made on the worker thread (a
// navigation mesh, meshes); the scene's builder takes it on the main thread.
class ScenePreparation {
public:
    virtual ~ScenePreparation() = default;
};

// A scene of the build: a name, and how to make it.
struct SceneDefinition {
    std::string name;
    // Runs on a worker thread for background loads (inline for immediate
    // ones). It must not touch the world; it may report progress 0..1.
    std::function<std::unique_ptr<ScenePreparation>(std::function<void(float)> reportProgress)>
        prepare;
    // Makes the scene's objects on the main thread. `prepared` is what
    // prepare made, or nullptr when there is no prepare step.
    std::function<void(World& world, ScenePreparation* prepared)> build;
    // Makes, for each background load, a step that runs on the main thread
    // once a frame while the load waits (to be prepared or to be let in),
    // for main-thread work that is cheap in pieces and saves the build time;
    // the step gives false once it has nothing left. The activation does not
    // wait for it, so the build must not count on what it does.
    std::function<std::function<bool()>()> warmUp = {};
};

// A scene loading in the background. Its activation can be held back: the
// scene then waits, prepared, until activation is allowed.
class SceneLoad {
public:
    ~SceneLoad();
    SceneLoad(const SceneLoad&) = delete;
    SceneLoad& operator=(const SceneLoad&) = delete;

    const std::string& sceneName() const { return sceneName_; }
    // 0 to 0.9 while preparing, 0.9 while activation is held back, 1 once active.
    float progress() const { return progress_.load(); }
    bool isDone() const { return done_.load(); }
    // True when the scene is unknown; such a load never completes.
    bool failed() const { return failed_; }
    bool allowsActivation() const { return allowActivation_; }
    void setAllowActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;
    explicit SceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}
    bool isPrepared() const { return prepared_.load(); }

    std::string sceneName_;
    int buildIndex_ = -1;
    std::atomic<float> progress_{0.0f};
    std::atomic<bool> prepared_{false};
    std::atomic<bool> done_{false};
    bool failed_ = false;
    bool allowActivation_ = true;
    std::unique_ptr<ScenePreparation> preparation_;
    std::thread worker_;
    // The scene's warm-up step, until it has nothing left.
    std::function<bool()> warmStep_;
};

// The scenes of the build (by name and build index), loading, and the
// active scene. An unknown scene is a log line and no change.
class SceneManager {
public:
    // Called at a scene change and after the new scene is built, so engine
    // services can drop or take up what belongs to a scene.
    struct Listener {
        std::function<void()> unloaded;
        std::function<void()> loaded;
    };

    explicit SceneManager(World& world) : world_(world) {}
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Adds a scene; its build index is the number of scenes added before it.
    int registerScene(SceneDefinition definition);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    int buildIndexOf(std::string_view name) const;
    // The name of the scene at `buildIndex`, which must be a registered one.
    const std::string& sceneName(int buildIndex) const {
        return scenes_.at(static_cast<size_t>(buildIndex)).name;
    }

    // Replaces the current scene. Inside a frame the change happens at the
    // frame's end; while a scene is being made (its hooks, the start hooks),
    // right after; otherwise at once. False (with a log line) when unknown.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    // Starts a background load; it never returns nullptr (an unknown scene
    // gives a load that has failed).
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);

    const std::string& activeSceneName() const { return activeName_; }
    int activeSceneIndex() const { return activeIndex_; }
    bool hasLoadedScene() const { return activeIndex_ >= 0; }

    // Runs once, right after the first scene of the process has loaded.
    void addStartHook(std::function<void()> hook);
    void addListener(Listener listener);

    // Engine::tick calls these around its frame.
    void setInFrame(bool inFrame) { inFrame_ = inFrame; }
    // Applies a requested change and activates finished background loads.
    void processPending();

private:
    void activate(int buildIndex, std::unique_ptr<ScenePreparation> preparation);
    std::unique_ptr<ScenePreparation> prepareNow(int buildIndex);
    bool requestLoad(int buildIndex);
    // Carries out a load that had to wait, if there is one.
    void runRequestedLoad();

    World& world_;
    std::vector<SceneDefinition> scenes_;
    std::string activeName_;
    int activeIndex_ = -1;
    bool inFrame_ = false;
    bool activating_ = false;
    int requestedIndex_ = -1;
    bool startHooksRan_ = false;
    std::vector<std::function<void()>> startHooks_;
    std::vector<Listener> listeners_;
    std::vector<std::shared_ptr<SceneLoad>> backgroundLoads_;
};

}  // namespace engine
