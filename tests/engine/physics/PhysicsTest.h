#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// Writes down every trigger and collision event its object receives, as
// "<event> <other object's name>", and keeps the first collision it saw.
class ContactLog : public engine::Component {
public:
    // The events since the last call.
    std::vector<std::string> take();
    size_t count(const std::string& event) const;

    std::vector<std::string> events;
    std::optional<engine::Collision> firstCollision;

protected:
    void onTriggerEnter(engine::Collider& other) override { note("triggerEnter", other); }
    void onTriggerStay(engine::Collider& other) override { note("triggerStay", other); }
    void onTriggerExit(engine::Collider& other) override { note("triggerExit", other); }
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;

private:
    void note(const char* event, const engine::Collider& other);
};

// A headless engine with builders for the usual physics set-ups.
class PhysicsTest : public EngineTest {
protected:
    // The world's physics, reached the way game code reaches it.
    engine::PhysicsWorld& physics() { return world().services().get<engine::PhysicsWorld>(); }

    engine::GameObject& Box(const std::string& name, const engine::Vec3& position,
                            const engine::Vec3& size, int32_t layer = 0);
    engine::GameObject& Trigger(const std::string& name, const engine::Vec3& position,
                                const engine::Vec3& size);
    // A dynamic ball with gravity.
    engine::GameObject& Ball(const std::string& name, const engine::Vec3& position,
                             float radius = 0.5f);
    // A kinematic body with a box, moved by the test.
    engine::GameObject& Mover(const std::string& name, const engine::Vec3& position,
                              const engine::Vec3& size = engine::Vec3(1.0f));
    ContactLog& Watch(engine::GameObject& object);
};

}  // namespace testing_support
