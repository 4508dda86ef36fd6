#pragma once

namespace engine {

// An engine service that takes part in the frame (physics, animation,
// interface, rendering). Each phase is called at its place in Engine::tick.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // After input is read, before any hook: route pointer events.
    virtual void beginFrame() {}
    // After the fixedUpdate hooks of a physics step: step, then report
    // triggers and collisions.
    virtual void physicsStep(float seconds) { (void)seconds; }
    // After routines and delayed calls: animation state machines.
    virtual void animate(float seconds) { (void)seconds; }
    // After the lateUpdate hooks.
    virtual void render() {}
};

}  // namespace engine
