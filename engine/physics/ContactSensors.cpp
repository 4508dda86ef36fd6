/*
 * Keeps a dense array of sensor pointers in which each sensor stores its own index, so one that
 * leaves is found without a search and replaced by the last entry. While the sensors are being
 * told, entries are only blanked or appended, and the blanks are squeezed out after the loop.
 */
#include "engine/physics/ContactSensors.h"

#include <cassert>

#include "engine/physics/ContactSensor.h"

namespace engine {

void ContactSensors::physicsStep(float) {
    telling_ = true;
    const size_t count = sensors_.size();
    // Indexing survives the reallocation that an append from within stepped() may cause.
    for (size_t i = 0; i < count; ++i) {
        if (ContactSensor* sensor = sensors_[i]) {
            sensor->stepped();
        }
    }
    telling_ = false;
    if (holes_ > 0) {
        fillHoles();
    }
}

void ContactSensors::enlist(ContactSensor& sensor) {
    assert(sensor.slot_ < 0);
    sensor.slot_ = static_cast<int32_t>(sensors_.size());
    sensors_.push_back(&sensor);
}

void ContactSensors::delist(ContactSensor& sensor) {
    const auto slot = static_cast<size_t>(sensor.slot_);
    assert(slot < sensors_.size() && sensors_[slot] == &sensor);
    sensor.slot_ = -1;
    if (telling_) {
        sensors_[slot] = nullptr;
        ++holes_;
        return;
    }
    ContactSensor* last = sensors_.back();
    sensors_.pop_back();
    if (last != &sensor) {
        sensors_[slot] = last;
        last->slot_ = static_cast<int32_t>(slot);
    }
}

void ContactSensors::fillHoles() {
    size_t kept = 0;
    for (ContactSensor* sensor : sensors_) {
        if (sensor) {
            sensor->slot_ = static_cast<int32_t>(kept);
            // Entries only move down: [A, null, C] becomes [A, C], and C's slot goes from 2 to 1.
            sensors_[kept++] = sensor;
        }
    }
    sensors_.resize(kept);
    holes_ = 0;
}

}  // namespace engine
