#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/VehicleEvents.h"

namespace game {

// Which kind of vehicle a trigger volume belongs to.
enum class TRIGGER_TYPE : int32_t { SHIP = 0, TURRET = 1 };

// The volume around a vehicle: the character stepping in subscribes the
// vehicle's operations to the canvas's vehicle events and shows the board
// button; stepping out takes them off again.
class TriggerTool : public engine::Component {
public:
    TRIGGER_TYPE type = TRIGGER_TYPE::SHIP;
    // Carries the vehicle's Ship or Turret.
    engine::Handle<engine::GameObject> parent;

protected:
    // Names the vehicle the set-up must give.
    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onDisable() override;

private:
    // The hub's events, which the world keeps with the volume connected to them.
    VehicleEvents& events() const;
    bool IsConnected() const;
    void Disconnect();
    bool KnownType() const;
    // Adds (or removes) the vehicle's handlers; false when `parent` has no such vehicle.
    bool ConnectVehicle(bool connect);
    void ShowEnterButton(bool shown);
};

}  // namespace game
