/*
 * Ties button names to the ten signals through one constant table of member pointers. Both the
 * lookup by name and the clearing walk that table, so an event left out of it could be neither
 * found nor cleared.
 */
#include "game/core/VehicleEvents.h"

namespace game {
namespace {

// The events by the names of the buttons that raise them.
struct NamedEvent {
    std::string_view name;
    engine::Signal<> VehicleEvents::*event;
};

constexpr NamedEvent kEvents[] = {
    {"Enter", &VehicleEvents::OnEnter},
    {"Exit", &VehicleEvents::OnExit},
    {"ShootDown", &VehicleEvents::OnShootDown},
    {"ShootUp", &VehicleEvents::OnShootUp},
    {"RotateLeftDown", &VehicleEvents::OnRotateLeftDown},
    {"RotateLeftUp", &VehicleEvents::OnRotateLeftUp},
    {"RotateRightDown", &VehicleEvents::OnRotateRightDown},
    {"RotateRightUp", &VehicleEvents::OnRotateRightUp},
    {"NitroDown", &VehicleEvents::OnNitroDown},
    {"NitroUp", &VehicleEvents::OnNitroUp},
};

}  // namespace

engine::Signal<>* VehicleEvents::Named(std::string_view name) {
    for (const NamedEvent& entry : kEvents) {
        if (entry.name == name) {
            // The member pointer is applied to this instance, so the result is valid only as long
            // as this VehicleEvents lives.
            return &(this->*entry.event);
        }
    }
    return nullptr;
}

void VehicleEvents::ClearAllEvents() {
    AddedEvent = false;
    connectedTool.reset();
    for (const NamedEvent& entry : kEvents) {
        (this->*entry.event).clear();
    }
}

}  // namespace game
