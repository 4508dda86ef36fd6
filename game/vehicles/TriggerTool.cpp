/*
 * Ties a vehicle's operations to the shared vehicle events while the player is inside its volume.
 * Entering adds a handler for each row of the Ship or Turret table, and leaving or switching off
 * the connected volume removes them; both also raise the news that shows or hides the enter
 * button. AddedEvent and connectedTool in the shared events record which volume holds the
 * connection, so one volume is connected at a time.
 */
#include "game/vehicles/TriggerTool.h"

#include <array>

#include "engine/scene/SignalTarget.h"
#include "game/core/GameNews.h"
#include "game/core/GameState.h"
#include "game/core/RequiredReferences.h"
#include "game/core/Tags.h"
#include "game/vehicles/Ship.h"
#include "game/vehicles/Turret.h"

namespace game {
namespace {

using Event = engine::Signal<>;

// One vehicle operation on one of the hub's events.
template <class Vehicle>
struct Link {
    Event VehicleEvents::*event;
    const char* operation;
    void (Vehicle::*call)();
};

constexpr std::array<Link<Ship>, 10> kShipLinks{{
    {&VehicleEvents::OnEnter, "Enter", &Ship::Enter},
    {&VehicleEvents::OnExit, "Exit", &Ship::Exit},
    {&VehicleEvents::OnShootDown, "Shoot_Start", &Ship::Shoot_Start},
    {&VehicleEvents::OnShootUp, "Shoot_Stop", &Ship::Shoot_Stop},
    {&VehicleEvents::OnRotateLeftDown, "Rotate_Left_Start", &Ship::Rotate_Left_Start},
    {&VehicleEvents::OnRotateLeftUp, "Rotate_Left_Stop", &Ship::Rotate_Left_Stop},
    {&VehicleEvents::OnRotateRightDown, "Rotate_Right_Start", &Ship::Rotate_Right_Start},
    {&VehicleEvents::OnRotateRightUp, "Rotate_Right_Stop", &Ship::Rotate_Right_Stop},
    {&VehicleEvents::OnNitroDown, "Nitro_Start", &Ship::Nitro_Start},
    {&VehicleEvents::OnNitroUp, "Nitro_Stop", &Ship::Nitro_Stop},
}};

// A turret has no rotate or nitro rows, so connecting one leaves those events untouched.
constexpr std::array<Link<Turret>, 4> kTurretLinks{{
    {&VehicleEvents::OnEnter, "Enter", &Turret::Enter},
    {&VehicleEvents::OnExit, "Exit", &Turret::Exit},
    {&VehicleEvents::OnShootDown, "Shoot_Start", &Turret::Shoot_Start},
    {&VehicleEvents::OnShootUp, "Shoot_Stop", &Turret::Shoot_Stop},
}};

// Runs for adding and again for removing, so both handlers carry the same target and operation
// name.
template <class Vehicle>
Event::Handler MakeHandler(Vehicle& vehicle, const Link<Vehicle>& link) {
    engine::Handle<Vehicle> target(vehicle);
    // The lambda holds a handle instead of a reference, so an event raised after the vehicle is
    // gone calls nothing.
    return {engine::signalTarget(vehicle), link.operation, [target, call = link.call] {
                if (target) {
                    ((*target).*call)();
                }
            }};
}

template <class Vehicle, size_t Count>
void Connect(VehicleEvents& events, Vehicle& vehicle, const std::array<Link<Vehicle>, Count>& links,
             bool connect) {
    for (const Link<Vehicle>& link : links) {
        Event& event = events.*link.event;
        if (connect) {
            event.add(MakeHandler(vehicle, link));
        } else {
            event.remove(MakeHandler(vehicle, link));
        }
    }
}

}  // namespace

VehicleEvents& TriggerTool::events() const {
    return GameState::of(services()).vehicleEvents;
}

void TriggerTool::awake() {
    RequireReferences(*this, "TriggerTool", {Field("parent (with its Ship or Turret)", [this] {
        // The component must match `type`: a SHIP volume whose parent carries only a Turret fails
        // this check.
        return parent && (type == TRIGGER_TYPE::SHIP ? parent->getComponent<Ship>() != nullptr
                                                     : parent->getComponent<Turret>() != nullptr);
    })});
}

void TriggerTool::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(Tag::Player) || !KnownType()) {
        return;
    }
    VehicleEvents& shared = events();
    // The flag is set only after a successful connection, and it keeps a second entry from adding
    // the handlers twice. Entering volume A and then B connects only A.
    if (!shared.AddedEvent && ConnectVehicle(true)) {
        shared.AddedEvent = true;
        shared.connectedTool = *this;
    }
    ShowEnterButton(true);
}

void TriggerTool::onTriggerExit(engine::Collider& other) {
    if (!other.gameObject().compareTag(Tag::Player) || !KnownType()) {
        return;
    }
    Disconnect();
    ShowEnterButton(false);
}

void TriggerTool::onDisable() {
    // A volume switched off (its ship gone back to the pool, its scene
    // closing) reports no leave, so its vehicle lets go of the events here.
    if (IsConnected()) {
        Disconnect();
        ShowEnterButton(false);
    }
}

bool TriggerTool::IsConnected() const {
    const VehicleEvents& shared = events();
    // AddedEvent tells that some volume is connected; the comparison tells whether it is this one.
    return shared.AddedEvent && shared.connectedTool == this;
}

void TriggerTool::Disconnect() {
    // Only the vehicle that holds the events lets go of them: leaving a
    // second volume while the first vehicle is connected must not strand
    // the first one's handlers behind a cleared flag.
    if (!IsConnected()) {
        return;
    }
    VehicleEvents& shared = events();
    shared.AddedEvent = false;
    shared.connectedTool.reset();
    // False here means there is no vehicle to take handlers from. The record is already cleared,
    // so another volume can connect.
    ConnectVehicle(false);
}

// A number outside the enum, such as 2, must be stopped before ConnectVehicle, which treats
// everything but SHIP as a turret.
bool TriggerTool::KnownType() const {
    return type == TRIGGER_TYPE::SHIP || type == TRIGGER_TYPE::TURRET;
}

bool TriggerTool::ConnectVehicle(bool connect) {
    if (!parent) {
        return false;
    }
    if (type == TRIGGER_TYPE::SHIP) {
        if (Ship* ship = parent->getComponent<Ship>()) {
            Connect(events(), *ship, kShipLinks, connect);
            return true;
        }
    } else if (Turret* turret = parent->getComponent<Turret>()) {
        Connect(events(), *turret, kTurretLinks, connect);
        return true;
    }
    return false;
}

void TriggerTool::ShowEnterButton(bool shown) {
    GameNews::of(services()).atVehicle.raise(shown);
}

}  // namespace game
