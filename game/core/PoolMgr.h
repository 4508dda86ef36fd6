#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/RingQueue.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace game {

class PooledObject;

// Keeps copies of templates (bullets, effects, units, ships) for reuse, so
// that firing and placing make and destroy as few objects as possible. A
// copy is asked for by template and given back with Push; it then waits,
// inactive, for the next request of the same template name.
//
// Each world has its pool, made on first use and kept for the world's life.
class PoolMgr {
public:
    // The pool of `world`.
    static PoolMgr& Instance(engine::World& world);
    // The pool of the world `user` (any of its components) belongs to.
    static PoolMgr& Instance(const engine::Component& user);

    // Starts the pool afresh, as the scene set-up does when it builds a scene
    // that uses the pool: the copies it made go with its old root, and what
    // was waiting is forgotten, so an object that outlives the reset can be
    // returned again. A scene change that destroys the pool's root has the
    // same effect at the pool's next use.
    void Reset();

    // An active copy of `prefab`, reused when one is waiting.
    engine::GameObject& Get(const engine::Template& prefab);
    // The same, placed at `position` before it becomes active.
    engine::GameObject& Get(const engine::Template& prefab, const engine::Vec3& position);
    // The same, turned to `rotation` and then placed at `position`.
    engine::GameObject& Get(const engine::Template& prefab, const engine::Vec3& position,
                            const engine::Quat& rotation);
    // Takes `object` back: it becomes inactive and waits under its name
    // without "(Clone)". An object already waiting is made inactive too, but
    // not queued again.
    void Push(engine::GameObject& object);

private:
    // Queued by their membership, which a request needs anyway.
    using Queue = engine::RingQueue<engine::Handle<PooledObject>>;

    // Where a world keeps its pool.
    struct Kept {
        std::unique_ptr<PoolMgr> pool;
    };

    explicit PoolMgr(engine::World& world) : world_(&world) {}
    // What every Get shares: takes the copy that has waited longest under
    // the template's name, passing over copies destroyed meanwhile, and makes
    // and queues a fresh one when none waits. The copy is still inactive.
    engine::GameObject& Take(const engine::Template& prefab);
    engine::GameObject& MakeCopy(const engine::Template& prefab);
    void EnsureRoot();
    // Forgets every waiting object and clears its mark.
    void ForgetWaiting();
    // The pool key of a name (every "(Clone)" removed), in a buffer reused
    // between calls so that a warm request allocates nothing.
    const std::string& KeyOf(std::string_view name);

    engine::World* world_ = nullptr;
    std::unordered_map<std::string, Queue> objectPool;
    engine::Handle<engine::GameObject> pool;
    std::string keyBuffer_;
};

}  // namespace game
