/*
 * Assembles one run's services around a world and advances them frame by frame. The constructor
 * fills the world's services before it registers the built-in systems, as each receives them on
 * joining. From then on tick interleaves the world's hooks with the systems' phases, and within a
 * phase the systems run in registration order.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>

#include "engine/host/DesktopHost.h"
#include "engine/render/Camera.h"
#include "engine/scene/EngineSystem.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// The view of the main camera, when it is one of `world`'s.
std::optional<AnimationService::View> mainView(const World& world) {
    // The main camera is shared by the whole process, so with two engines it may belong to the
    // other one's world; that counts as no view.
    const Camera* camera = Camera::main();
    if (!camera || &camera->gameObject().world() != &world) {
        return std::nullopt;
    }
    return AnimationService::View{camera->transform().position(), camera->transform().forward()};
}

}  // namespace

Engine::Engine(EngineOptions options)
    : dataDirectory_(resolveDataDirectory(options.dataDirectory)),
      host_(std::make_unique<DesktopHost>()) {
    // Time reads the first engine's clock; a second one of the process (a test
    // of two side by side) leaves it be.
    if (!Time::installed()) {
        Time::install(&clock_);
    }
    provideServices();
    addSystem(ui_);
    addSystem(physics_);
    // Right after the physics, which reports the step's contacts first.
    addSystem(sensors_);
    addSystem(navigation_);
    addSystem(animation_);
    addSystem(audio_);
}

Engine::~Engine() {
    // The world goes first, while every service its destroy hooks may use is
    // still there.
    world_.destroyAll();
    // Only the engine whose clock is installed withdraws it, before the clock dies; destroying a
    // second engine leaves the first one's in place.
    if (Time::installed() == &clock_) {
        Time::install(nullptr);
    }
}

void Engine::provideServices() {
    Services& services = world_.services();
    services.provide(runState_);
    services.provide(clock_);
    services.provide(screen_);
    services.provide(scheduler_);
    services.provide(physics_);
    services.provide(sensors_);
    services.provide(scenes_);
    services.provide(input_);
    services.provide(ui_);
    services.provide(hostMessages_);
    services.provide(framePictures_);
    services.provide(*host_);
    services.provide(navigation_);
    services.provide(animation_);
    services.provide(audio_);
    // Given as a function, so the store is not created until somebody asks for it.
    services.provideOnFirstUse<KeyValueStore>([this]() -> KeyValueStore& { return store(); });
}

void Engine::setHost(std::unique_ptr<Host> host) {
    // Null selects a new DesktopHost, so host_ is never empty. The assignment destroys the
    // previous host, which is why the new one must be provided to the world again below.
    host_ = host ? std::move(host) : std::make_unique<DesktopHost>();
    host_->connectMessages(hostMessages_);
    world_.services().provide(*host_);
}

KeyValueStore& Engine::store() {
    if (!store_) {
        store_ = std::make_unique<KeyValueStore>(dataDirectory_ / kSettingsFileName);
    }
    return *store_;
}

void Engine::addSystem(EngineSystem& system) {
    // Adding a system twice has no effect: it keeps its place, and joined is not called again.
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) {
        systems_.push_back(&system);
        system.joined(world_.services());
    }
}

void Engine::removeSystem(EngineSystem& system) {
    // Not to be called from within a system's phase: tick is then iterating systems_, and erasing
    // invalidates its iterators.
    std::erase(systems_, &system);
}

void Engine::tick(float unscaledSeconds) {
    scenes_.setInFrame(true);
    clock_.beginFrame(unscaledSeconds);
    input_.beginFrame(unscaledSeconds);
    hostMessages_.deliver(world_);
    for (EngineSystem* system : systems_) {
        system->beginFrame();
    }

    world_.runPendingStarts();
    // May be zero, in which case the frame goes straight on to beforeUpdate.
    const int steps = clock_.takeFixedSteps();
    for (int step = 0; step < steps; ++step) {
        clock_.beginFixedStep();
        world_.runFixedUpdate();
        for (EngineSystem* system : systems_) {
            system->physicsStep(clock_.fixedDeltaTime());
        }
        clock_.endFixedStep();
        // Components added during a step get their start hook before the next step's fixedUpdate,
        // or before update after the last step.
        world_.runPendingStarts();
    }
    for (EngineSystem* system : systems_) {
        system->beforeUpdate();
    }

    world_.runUpdate();
    scheduler_.runDue();
    // Taken after updates and routines, so animation sees where they moved the camera; a move in
    // lateUpdate counts from the next frame.
    animation_.setView(mainView(world_));
    for (EngineSystem* system : systems_) {
        system->animate(clock_.deltaTime());
    }
    world_.runLateUpdate();
    for (EngineSystem* system : systems_) {
        system->render();
    }

    // Destruction waits until the hooks and render are done, and comes before the scene change so
    // that the change does not meet objects already due to go.
    world_.destroyPending();
    scenes_.setInFrame(false);
    scenes_.processPending();
    input_.endFrame();
}

}  // namespace engine
