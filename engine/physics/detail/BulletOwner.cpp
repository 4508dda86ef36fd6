/*
 * Ties Bullet's collision objects to the engine's components through their user fields. The first
 * index tells which type the user pointer holds, and the lookups check it before they cast. The
 * second and third hold the id of a sole collider, so colliderIdOf() can often answer without
 * following the pointer.
 */
#include "engine/physics/detail/BulletOwner.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

enum Owner : int { kColliderOwner = 1, kBodyOwner = 2 };

}  // namespace

void setOwner(btCollisionObject& object, Collider& collider) {
    object.setUserIndex(kColliderOwner);
    object.setUserPointer(&collider);
    setSoleCollider(object, &collider);
}

// The id fields stay unset here; Rigidbody::rebuild() fills them before the body joins the world.
void setOwner(btCollisionObject& object, Rigidbody& body) {
    object.setUserIndex(kBodyOwner);
    object.setUserPointer(&body);
}

Collider* colliderOf(const btCollisionObject& object, int child) {
    switch (object.getUserIndex()) {
        case kColliderOwner:
            return static_cast<Collider*>(object.getUserPointer());
        case kBodyOwner: {
            const auto& parts = static_cast<Rigidbody*>(object.getUserPointer())->parts_;
            // A lone part is the answer whatever `child` says, since a shape used without a
            // compound has no child index.
            if (parts.size() == 1) {
                return parts.front();
            }
            // `child` counts in the compound's order, which is that of parts_: with three parts, 1
            // is the second and 3 gives nullptr.
            return child >= 0 && static_cast<size_t>(child) < parts.size() ? parts[child] : nullptr;
        }
        default:
            return nullptr;
    }
}

void setSoleCollider(btCollisionObject& object, const Collider* collider) {
    const ObjectId id = collider ? collider->id() : ObjectId{};
    object.setUserIndex2(static_cast<int>(id.index));
    object.setUserIndex3(static_cast<int>(id.generation));
}

ObjectId colliderIdOf(const btCollisionObject& object, int child) {
    // Index 0 stands for no sole collider, so bodies of several parts go through colliderOf().
    if (object.getUserIndex2() != 0) {
        return {static_cast<uint32_t>(object.getUserIndex2()),
                static_cast<uint32_t>(object.getUserIndex3())};
    }
    const Collider* collider = colliderOf(object, child);
    return collider ? collider->id() : ObjectId{};
}

Rigidbody* bodyOf(const btCollisionObject& object) {
    return object.getUserIndex() == kBodyOwner ? static_cast<Rigidbody*>(object.getUserPointer())
                                               : nullptr;
}

const GameObject* gameObjectOf(const btCollisionObject& object) {
    switch (object.getUserIndex()) {
        case kColliderOwner:
            return &static_cast<const Collider*>(object.getUserPointer())->gameObject();
        case kBodyOwner:
            return &static_cast<const Rigidbody*>(object.getUserPointer())->gameObject();
        default:
            return nullptr;
    }
}

}  // namespace engine
