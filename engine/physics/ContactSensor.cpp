#include "engine/physics/ContactSensor.h"

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactSensors.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/detail/ComponentHooks.h"

namespace engine {
namespace {

// Colliders a sensor has room for from the start: more than a melee unit's
// reach holds in a crowded fight, so that its first blows allocate nothing.
constexpr size_t kRoomForContacts = 32;

}  // namespace

ContactSensor::ContactSensor(const Vec3& size, const Vec3& center)
    : size_(glm::abs(size)), center_(center) {}

void ContactSensor::setSize(const Vec3& size) {
    size_ = glm::abs(size);
}

void ContactSensor::onEnable() {
    physics_ = services().find<PhysicsWorld>();
    sensors_ = services().find<ContactSensors>();
    if (!physics_ || !sensors_) {
        Log::error("contact sensor of \"" + gameObject().name() + "\" has no physics world to ask");
        return;
    }
    sensors_->enlist(*this);
    inside_.reserve(kRoomForContacts);
    staying_.reserve(kRoomForContacts);
    found_.reserve(kRoomForContacts);
}

void ContactSensor::onDisable() {
    if (slot_ >= 0) {
        sensors_->delist(*this);
    }
    // Back in the world, it starts afresh, as a trigger that left does.
    armed_ = false;
    lastStep_.reset();
}

void ContactSensor::setArmed(bool armed) {
    if (armed == armed_) {
        return;
    }
    armed_ = armed;
    inside_.clear();
    if (armed && lastStep_ && slot_ >= 0) {
        look(*lastStep_);
    }
}

ContactSensor::Placement ContactSensor::placementNow() const {
    const Transform& t = transform();
    const Vec3 scale = glm::abs(t.lossyScale());
    return {t.transformPoint(center_), 0.5f * size_ * scale, t.rotation()};
}

void ContactSensor::look(const Placement& placement) {
    physics_->overlapBox(placement.centre, placement.half, placement.rotation, found_);
    inside_.clear();
    for (const Collider* collider : found_) {
        if (&collider->gameObject() != &gameObject()) {
            inside_.push_back(collider->id());
        }
    }
}

void ContactSensor::stepped() {
    lastStep_ = placementNow();
    if (!armed_) {
        return;
    }
    staying_.swap(inside_);
    look(*lastStep_);
    // Inside now and at the last step: both lists go by index, so one walk
    // keeps the common ones in order, each written where one was read.
    size_t kept = 0;
    size_t before = 0;
    for (ObjectId id : inside_) {
        while (before < staying_.size() && staying_[before].index < id.index) {
            ++before;
        }
        if (before < staying_.size() && staying_[before] == id) {
            staying_[kept++] = id;
        }
    }
    staying_.resize(kept);
    GameObject& object = gameObject();
    for (ObjectId id : staying_) {
        auto* other = static_cast<Collider*>(EngineObject::resolve(id));
        // A hook before may have disarmed the sensor, or taken either side
        // out of the world.
        if (!armed_ || !isActiveAndEnabled()) {
            return;
        }
        if (!other || !other->isActiveAndEnabled()) {
            continue;
        }
        // Hooks may add components: walk by index.
        for (size_t i = 0; i < object.componentCount(); ++i) {
            Component& component = object.component(i);
            if (component.isActiveAndEnabled()) {
                (component.*ComponentHooks::onTriggerStay)(*other);
            }
        }
    }
}

}  // namespace engine
