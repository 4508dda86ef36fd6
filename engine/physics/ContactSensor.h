#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;
class ContactSensors;
class PhysicsWorld;

// A box of `size` round `center` in its object's axes (scaled with it) that
// tells the components of its object, through onTriggerStay, of the solid
// colliders staying inside it, as a trigger volume of that box would: each
// collider inside at a physics step and at the one before, in the same
// order, right after the physics world has reported the step's triggers
// and collisions. Unlike a trigger it holds nothing
// in the physics world, and it asks the world only in the steps it is armed
// for, so it costs next to nothing while disarmed. For a volume whose
// contacts matter now and then, such as a melee unit's reach while a blow
// is ready. It reports no enters or exits, and the colliders inside hear
// nothing of it.
class ContactSensor : public Component {
public:
    explicit ContactSensor(const Vec3& size = Vec3(1.0f), const Vec3& center = Vec3(0.0f));

    Vec3 size() const { return size_; }
    void setSize(const Vec3& size);
    Vec3 center() const { return center_; }
    void setCenter(const Vec3& center) { center_ = center; }

    bool armed() const { return armed_; }
    // Arming looks at once at what the last step had inside the box, so a
    // collider that was already there stays at the next step, as with a
    // trigger; one that comes in later stays from its second step inside.
    // (A character controller, which moves at once, is seen where it is
    // when the sensor is armed, not where the last step had it.)
    void setArmed(bool armed);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class ContactSensors;

    // The box in the world.
    struct Placement {
        Vec3 centre;
        Vec3 half;
        Quat rotation;
    };

    Placement placementNow() const;
    // Keeps in `inside_` what the box at `placement` overlaps, its own
    // object's colliders left out.
    void look(const Placement& placement);
    // After each physics step, once the step's events are out.
    void stepped();

    Vec3 size_;
    Vec3 center_;
    bool armed_ = false;
    PhysicsWorld* physics_ = nullptr;
    ContactSensors* sensors_ = nullptr;
    // Index in the sensors' list, -1 while not in it.
    int32_t slot_ = -1;
    // Where the last step since the sensor joined had the box.
    std::optional<Placement> lastStep_;
    // Inside at the last step, while armed; then those staying at this one.
    std::vector<ObjectId> inside_;
    std::vector<ObjectId> staying_;
    std::vector<Collider*> found_;
};

}  // namespace engine
