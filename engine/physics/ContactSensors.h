#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/EngineSystem.h"

namespace engine {

class ContactSensor;

// The world's contact sensors, told after every physics step, right after
// the physics world has reported the step's triggers and collisions (the
// engine runs it next to the physics). Main thread only.
class ContactSensors : public EngineSystem {
public:
    void physicsStep(float seconds) override;

    size_t count() const { return sensors_.size() - holes_; }

private:
    friend class ContactSensor;

    // Called by sensors as they are enabled and disabled. One that leaves
    // while the sensors are being told leaves a hole, filled afterwards;
    // one that joins then is told from the next step on.
    void enlist(ContactSensor& sensor);
    void delist(ContactSensor& sensor);
    void fillHoles();

    std::vector<ContactSensor*> sensors_;
    size_t holes_ = 0;
    bool telling_ = false;
};

}  // namespace engine
