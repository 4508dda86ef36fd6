#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/AnimationService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/RunState.h"
#include "engine/core/Screen.h"
#include "engine/host/Host.h"
#include "engine/host/HostMessageQueue.h"
#include "engine/input/Input.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/ContactSensors.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/FramePictures.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class EngineSystem;
class KeyValueStore;

struct EngineOptions {
    // Where the settings store lives; the user's data folder when unset.
    std::optional<std::filesystem::path> dataDirectory;
};

// The engine of one run: clock, world, scenes, input, store and host; the
// physics, navigation, animation, interface and audio services; and the frame
// loop that drives them. Components reach these services through their
// world (Component::service<T>()), which the engine fills when it starts.
// Nothing reaches an engine through a global, so several may run side by
// side in one process, each with its own world and what the world keeps;
// Time alone reads the first one's clock.
//
// One frame (tick):
//   input and host messages, pointer routing        beginFrame of the systems
//   start hooks that are due
//   fixed steps of 0.02 s: fixedUpdate hooks, then  physicsStep of the systems
//                                                   beforeUpdate of the systems
//   update hooks
//   routines and delayed calls that are due         animate of the systems
//   lateUpdate hooks                                render of the systems
//   deferred destruction, then a requested scene change
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    World& world() { return world_; }
    PhysicsWorld& physics() { return physics_; }
    SceneManager& scenes() { return scenes_; }
    Input& input() { return input_; }
    // The interface: canvases, their drawing and pointer routing.
    UiSystem& ui() { return ui_; }
    HostMessageQueue& hostMessages() { return hostMessages_; }
    FramePictures& framePictures() { return framePictures_; }
    Host& host() { return *host_; }
    // The mixer, and the sound card once the app opens it.
    AudioSystem& audio() { return audio_; }
    // Navigation mesh and agents; they move in the animate phase, before animators.
    NavigationService& navigation() { return navigation_; }
    AnimationService& animation() { return animation_; }
    void setHost(std::unique_ptr<Host> host);

    // Asks the application to quit; its main loop ends after this frame.
    void requestQuit() { runState_.requestQuit(); }
    bool quitRequested() const { return runState_.quitRequested(); }
    RunState& runState() { return runState_; }

    // The settings store, opened on first use.
    KeyValueStore& store();
    const std::filesystem::path& dataDirectory() const { return dataDirectory_; }

    // The size of the screen (the window's drawable area) in pixels; the
    // interface lays itself out on it. Headless runs keep the default.
    Screen& screen() { return screen_; }
    Vec2 screenSize() const { return screen_.size(); }
    void setScreenSize(Vec2 pixels) { screen_.setSize(pixels); }

    // Systems take part in every frame until removed; they are not owned.
    void addSystem(EngineSystem& system);
    void removeSystem(EngineSystem& system);

    // Runs one frame that took `unscaledSeconds` of real time.
    void tick(float unscaledSeconds);

private:
    // Fills the world's services with this engine's.
    void provideServices();

    std::filesystem::path dataDirectory_;
    Screen screen_;
    RunState runState_;
    Clock clock_;
    Scheduler scheduler_{clock_};
    // Before the world, so that they outlive every collider, body and sensor.
    PhysicsWorld physics_;
    ContactSensors sensors_;
    World world_{scheduler_};
    SceneManager scenes_{world_};
    Input input_;
    UiSystem ui_{input_};
    HostMessageQueue hostMessages_;
    FramePictures framePictures_;
    std::unique_ptr<Host> host_;
    NavigationService navigation_{scenes_};
    AnimationService animation_;
    std::unique_ptr<KeyValueStore> store_;
    AudioSystem audio_{clock_};
    std::vector<EngineSystem*> systems_;
};

}  // namespace engine
