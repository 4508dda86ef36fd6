#pragma once

namespace engine {

class Services;

// A service that takes part in the frame (physics, navigation, animation,
// interface, audio, rendering). Each phase is called at its place in
// Engine::tick. The services implement this; the engine only runs them.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // When the engine takes the system in: the services of the engine's
    // world, for a system that reads another one (the renderer, the screen).
    virtual void joined(const Services& services) { (void)services; }

    // After input is read, before any hook: route pointer events.
    virtual void beginFrame() {}
    // After the fixedUpdate hooks of a physics step: step, then report
    // triggers and collisions.
    virtual void physicsStep(float seconds) { (void)seconds; }
    // After the frame's physics steps, before the update hooks.
    virtual void beforeUpdate() {}
    // After routines and delayed calls: animation state machines.
    virtual void animate(float seconds) { (void)seconds; }
    // After the lateUpdate hooks.
    virtual void render() {}
};

}  // namespace engine
