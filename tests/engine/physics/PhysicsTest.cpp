/*
 * Builds the scene objects the physics tests share and records the contacts those objects are told
 * of. A builder creates a named world object, adds a collider and, for things that move, a body,
 * then returns a reference for the test to place further. Watch adds the log component to such an
 * object; from then on its event callbacks go through note, which appends one line to events for
 * take or count to read.
 */
#include "tests/engine/physics/PhysicsTest.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace testing_support {

using engine::GameObject;
using engine::Vec3;

void ContactLog::onCollisionEnter(const engine::Collision& collision) {
    // Later collisions leave this value alone, and take does not clear it, so it outlives the
    // lines.
    if (!firstCollision) {
        firstCollision = collision;
    }
    note("collisionEnter", *collision.collider);
}

void ContactLog::onCollisionStay(const engine::Collision& collision) {
    note("collisionStay", *collision.collider);
}

void ContactLog::onCollisionExit(const engine::Collision& collision) {
    note("collisionExit", *collision.collider);
}

std::vector<std::string> ContactLog::take() {
    std::vector<std::string> taken;
    // The swap with an empty vector also clears events, so the next take returns only newer lines.
    taken.swap(events);
    return taken;
}

size_t ContactLog::count(const std::string& event) const {
    // Compares whole lines, so the other object's name belongs in the argument, as in "triggerStay
    // Crate".
    return static_cast<size_t>(std::count(events.begin(), events.end(), event));
}

void ContactLog::note(const char* event, const engine::Collider& other) {
    events.push_back(std::string(event) + " " + other.gameObject().name());
}

GameObject& PhysicsTest::Box(const std::string& name, const Vec3& position, const Vec3& size,
                             int32_t layer) {
    GameObject& object = world().createObject(name);
    object.setLayer(layer);
    object.transform().setPosition(position);
    object.addComponent<engine::BoxCollider>(size);
    return object;
}

GameObject& PhysicsTest::Trigger(const std::string& name, const Vec3& position, const Vec3& size) {
    GameObject& object = Box(name, position, size);
    object.getComponent<engine::BoxCollider>()->setTrigger(true);
    return object;
}

GameObject& PhysicsTest::Ball(const std::string& name, const Vec3& position, float radius) {
    GameObject& object = world().createObject(name);
    object.transform().setPosition(position);
    object.addComponent<engine::SphereCollider>(radius);
    object.addComponent<engine::Rigidbody>();
    return object;
}

GameObject& PhysicsTest::Mover(const std::string& name, const Vec3& position, const Vec3& size) {
    GameObject& object = Box(name, position, size);
    object.addComponent<engine::Rigidbody>().setKinematic(true);
    return object;
}

ContactLog& PhysicsTest::Watch(GameObject& object) {
    return object.addComponent<ContactLog>();
}

}  // namespace testing_support
