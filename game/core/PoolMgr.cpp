/*
 * Reuses game objects by queueing inactive copies under their template's name. Get calls Take,
 * which pops a waiting copy or first has MakeCopy instantiate one and queue it through Push, so
 * new and returned objects leave by the same path. A PooledObject component on each copy records
 * whether it waits. The queues and the root object go together: when the root is gone, the queues
 * are emptied before a new one is made.
 */
#include "game/core/PoolMgr.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/core/PooledObject.h"

namespace game {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

}  // namespace

PoolMgr& PoolMgr::Instance(engine::World& world) {
    std::unique_ptr<PoolMgr>& kept = world.services().owned<Kept>().pool;
    if (!kept) {
        kept.reset(new PoolMgr(world));
    }
    return *kept;
}

PoolMgr& PoolMgr::Instance(const engine::Component& user) {
    return Instance(user.gameObject().world());
}

void PoolMgr::Reset() {
    if (engine::GameObject* root = pool.get()) {
        world_->destroy(*root);
    }
    pool.reset();
    ForgetWaiting();
}

engine::GameObject& PoolMgr::Get(const engine::Template& prefab) {
    engine::GameObject& object = Take(prefab);
    object.setActive(true);
    return object;
}

engine::GameObject& PoolMgr::Get(const engine::Template& prefab, const engine::Vec3& position) {
    engine::GameObject& object = Take(prefab);
    // Placed while still inactive, so the object does not become active at its old spot.
    object.transform().setPosition(position);
    object.setActive(true);
    return object;
}

engine::GameObject& PoolMgr::Get(const engine::Template& prefab, const engine::Vec3& position,
                                 const engine::Quat& rotation) {
    engine::GameObject& object = Take(prefab);
    object.transform().setRotation(rotation);
    object.transform().setPosition(position);
    object.setActive(true);
    return object;
}

engine::GameObject& PoolMgr::Take(const engine::Template& prefab) {
    EnsureRoot();
    if (KeyOf(prefab.name()) != prefab.name()) {
        // Its copies are queued under the shortened name; use that.
        engine::Log::error("PoolMgr: template \"" + prefab.name() +
                           "\" has \"(Clone)\" in its name");
    }
    // keyBuffer_ still holds the key that KeyOf wrote in the check above.
    auto queue = objectPool.find(keyBuffer_);
    if (queue == objectPool.end() || queue->second.empty()) {
        MakeCopy(prefab);
        // Push ran KeyOf on the copy's name and may have added the queue, so both key and iterator
        // are made afresh.
        queue = objectPool.find(KeyOf(prefab.name()));
    }
    // Something other than a scene change may have destroyed a waiting
    // copy; such a copy reads as none and is passed over.
    while (!queue->second.empty()) {
        if (PooledObject* membership = queue->second.pop().get()) {
            // Without this, Push would refuse the object when it comes back.
            membership->waiting = false;
            return membership->gameObject();
        }
    }
    // Reached when the queue held only destroyed copies. It is empty now, so the second call makes
    // a new copy.
    return Take(prefab);
}

engine::GameObject& PoolMgr::MakeCopy(const engine::Template& prefab) {
    engine::World& world = *world_;
    engine::GameObject& copy = world.instantiate(prefab);
    Push(copy);
    const std::string groupName = prefab.name() + "Pool";
    // Among the pool's groups only: a search of the whole world for every
    // copy made loading a sandbox of a thousand units slow.
    engine::Transform* group = pool->transform().find(groupName);
    if (!group) {
        group = &world.createObject(groupName, &pool->transform()).transform();
    }
    copy.transform().setParent(group);
    return copy;
}

void PoolMgr::EnsureRoot() {
    if (!pool) {
        // The scene that held the pool is gone, and most of what waited with it.
        ForgetWaiting();
        pool = world_->createObject("ObjectPool");
    }
}

void PoolMgr::ForgetWaiting() {
    for (auto& [key, queue] : objectPool) {
        while (!queue.empty()) {
            if (PooledObject* membership = queue.pop().get()) {
                // A copy that outlived the root can then be pushed again.
                membership->waiting = false;
            }
        }
    }
    objectPool.clear();
}

void PoolMgr::Push(engine::GameObject& object) {
    EnsureRoot();
    object.setActive(false);
    auto* membership = object.getComponent<PooledObject>();
    if (!membership) {
        membership = &object.addComponent<PooledObject>();
    }
    // A second entry for one object would hand it to two users at once.
    if (membership->waiting) {
        engine::Log::warning("PoolMgr: \"" + object.name() +
                             "\" is already waiting in the pool; it is not queued again");
        return;
    }
    membership->waiting = true;
    // The key comes from the object's current name, so a renamed object queues under the new one.
    objectPool[KeyOf(object.name())].push(*membership);
}

const std::string& PoolMgr::KeyOf(std::string_view name) {
    keyBuffer_.assign(name);
    // Repeated suffixes go too: "Tank(Clone)(Clone)" becomes "Tank". The returned reference is to
    // the shared buffer, which the next call overwrites.
    for (size_t at = keyBuffer_.find(kCloneSuffix); at != std::string::npos;
         at = keyBuffer_.find(kCloneSuffix, at)) {
        keyBuffer_.erase(at, kCloneSuffix.size());
    }
    return keyBuffer_;
}

}  // namespace game
