#pragma once

class btDiscreteDynamicsWorld;

namespace engine {

class PhysicsWorld;

// The Bullet world under the engine's physics: for the engine's colliders and
// bodies, and for benchmarks that measure the engine against Bullet itself.
// Game code casts rays and moves bodies through PhysicsWorld and the
// components, never here.
btDiscreteDynamicsWorld& bulletWorld(const PhysicsWorld& physics);

}  // namespace engine
