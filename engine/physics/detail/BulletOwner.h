// Which component a Bullet collision object stands for. Internal to the
// physics sources.
#pragma once

#include "engine/scene/EngineObject.h"

class btCollisionObject;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

void setOwner(btCollisionObject& object, Collider& collider);
void setOwner(btCollisionObject& object, Rigidbody& body);
// The collider behind `object`; `child` picks the part of a body's shape.
// nullptr for an object of no collider (or a part that is gone).
Collider* colliderOf(const btCollisionObject& object, int child);
// Keeps on `object` the id of the collider that is the whole of its shape,
// or none (nullptr) for a body of several parts or of none, so that the
// search of trigger overlaps needs no look-up.
void setSoleCollider(btCollisionObject& object, const Collider* collider);
// The id of the collider behind `object`'s part `child` (see colliderOf); a
// default id, which never resolves, for none.
ObjectId colliderIdOf(const btCollisionObject& object, int child);
// The rigid body behind `object`, nullptr for a standalone collider.
Rigidbody* bodyOf(const btCollisionObject& object);
// The game object whose collider or body `object` is, nullptr for none.
const GameObject* gameObjectOf(const btCollisionObject& object);

}  // namespace engine
