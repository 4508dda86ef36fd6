#include "game/vehicles/TriggerTool.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/scene/SignalTarget.h"
#include "game/core/canvas/GameCanvas.h"
#include "game/vehicles/Ship.h"
#include "game/vehicles/Turret.h"

namespace game {

engine::Handle<TriggerTool> TriggerTool::connectedTool;

namespace {

using Handler = GameCanvas::Event::Handler;

// One vehicle operation on one of the hub's events.
template <class Vehicle>
struct Link {
    void (*add)(Handler);
    void (*remove)(const Handler&);
    const char* operation;
    void (Vehicle::*call)();
};

constexpr std::array<Link<Ship>, 10> kShipLinks{{
    {&GameCanvas::AddOnEnter, &GameCanvas::RemoveOnEnter, "Enter", &Ship::Enter},
    {&GameCanvas::AddOnExit, &GameCanvas::RemoveOnExit, "Exit", &Ship::Exit},
    {&GameCanvas::AddOnShootDown, &GameCanvas::RemoveOnShootDown, "Shoot_Start",
     &Ship::Shoot_Start},
    {&GameCanvas::AddOnShootUp, &GameCanvas::RemoveOnShootUp, "Shoot_Stop", &Ship::Shoot_Stop},
    {&GameCanvas::AddOnRotateLeftDown, &GameCanvas::RemoveOnRotateLeftDown, "Rotate_Left_Start",
     &Ship::Rotate_Left_Start},
    {&GameCanvas::AddOnRotateLeftUp, &GameCanvas::RemoveOnRotateLeftUp, "Rotate_Left_Stop",
     &Ship::Rotate_Left_Stop},
    {&GameCanvas::AddOnRotateRightDown, &GameCanvas::RemoveOnRotateRightDown, "Rotate_Right_Start",
     &Ship::Rotate_Right_Start},
    {&GameCanvas::AddOnRotateRightUp, &GameCanvas::RemoveOnRotateRightUp, "Rotate_Right_Stop",
     &Ship::Rotate_Right_Stop},
    {&GameCanvas::AddOnNitroDown, &GameCanvas::RemoveOnNitroDown, "Nitro_Start",
     &Ship::Nitro_Start},
    {&GameCanvas::AddOnNitroUp, &GameCanvas::RemoveOnNitroUp, "Nitro_Stop", &Ship::Nitro_Stop},
}};

constexpr std::array<Link<Turret>, 4> kTurretLinks{{
    {&GameCanvas::AddOnEnter, &GameCanvas::RemoveOnEnter, "Enter", &Turret::Enter},
    {&GameCanvas::AddOnExit, &GameCanvas::RemoveOnExit, "Exit", &Turret::Exit},
    {&GameCanvas::AddOnShootDown, &GameCanvas::RemoveOnShootDown, "Shoot_Start",
     &Turret::Shoot_Start},
    {&GameCanvas::AddOnShootUp, &GameCanvas::RemoveOnShootUp, "Shoot_Stop", &Turret::Shoot_Stop},
}};

template <class Vehicle>
Handler MakeHandler(Vehicle& vehicle, const Link<Vehicle>& link) {
    engine::Handle<Vehicle> target(vehicle);
    return Handler{engine::signalTarget(vehicle), link.operation, [target, call = link.call] {
                       if (target) {
                           ((*target).*call)();
                       }
                   }};
}

template <class Vehicle, size_t Count>
void Connect(Vehicle& vehicle, const std::array<Link<Vehicle>, Count>& links, bool connect) {
    for (const Link<Vehicle>& link : links) {
        if (connect) {
            link.add(MakeHandler(vehicle, link));
        } else {
            link.remove(MakeHandler(vehicle, link));
        }
    }
}

}  // namespace

void TriggerTool::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player") || !KnownType()) {
        return;
    }
    if (!GameCanvas::AddedEvent && ConnectVehicle(true)) {
        GameCanvas::AddedEvent = true;
        connectedTool = *this;
    }
    ShowEnterButton(true);
}

void TriggerTool::onTriggerExit(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player") || !KnownType()) {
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
        // A closing scene may have taken the hub first: then there is no
        // button left to hide, and no fault of the set-up to report.
        if (GameCanvas::Instance) {
            ShowEnterButton(false);
        }
    }
}

bool TriggerTool::IsConnected() const {
    return GameCanvas::AddedEvent && connectedTool == this;
}

void TriggerTool::Disconnect() {
    // Only the vehicle that holds the events lets go of them: leaving a
    // second volume while the first vehicle is connected must not strand
    // the first one's handlers behind a cleared flag.
    if (!IsConnected()) {
        return;
    }
    GameCanvas::AddedEvent = false;
    connectedTool = nullptr;
    ConnectVehicle(false);
}

bool TriggerTool::KnownType() const {
    return type == TRIGGER_TYPE::SHIP || type == TRIGGER_TYPE::TURRET;
}

bool TriggerTool::ConnectVehicle(bool connect) {
    if (!setup_.require(static_cast<bool>(parent), *this, "parent")) {
        return false;
    }
    if (type == TRIGGER_TYPE::SHIP) {
        if (Ship* ship = parent->getComponent<Ship>()) {
            Connect(*ship, kShipLinks, connect);
            return true;
        }
    } else if (Turret* turret = parent->getComponent<Turret>()) {
        Connect(*turret, kTurretLinks, connect);
        return true;
    }
    return setup_.require(false, *this,
                          type == TRIGGER_TYPE::SHIP ? "parent (its Ship)" : "parent (its Turret)");
}

void TriggerTool::ShowEnterButton(bool shown) {
    GameCanvas* canvas = setup_.Canvas(*this);
    if (canvas &&
        setup_.require(static_cast<bool>(canvas->enterBtn), *this, "enterBtn of the canvas")) {
        canvas->enterBtn->setActive(shown);
    }
}

}  // namespace game
