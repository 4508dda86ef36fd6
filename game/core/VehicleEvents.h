#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

// The ten events through which the on-screen vehicle buttons reach the
// vehicle the character stands at: the hub raises them by the buttons'
// names, a vehicle trigger subscribes its vehicle's handlers when the
// character walks in and takes them off again when it walks out. At most
// one vehicle is connected at a time.
struct VehicleEvents {
    engine::Signal<> OnEnter;
    engine::Signal<> OnExit;
    engine::Signal<> OnShootUp;
    engine::Signal<> OnShootDown;
    engine::Signal<> OnRotateLeftUp;
    engine::Signal<> OnRotateLeftDown;
    engine::Signal<> OnRotateRightUp;
    engine::Signal<> OnRotateRightDown;
    engine::Signal<> OnNitroDown;
    engine::Signal<> OnNitroUp;

    // True while one vehicle's handlers are subscribed.
    bool AddedEvent = false;
    // The trigger volume whose vehicle holds the events while AddedEvent is true.
    engine::Handle<engine::Component> connectedTool;

    // The event a vehicle button of this name raises ("Enter" raises
    // OnEnter, "ShootDown" OnShootDown...); none for any other name.
    engine::Signal<>* Named(std::string_view name);
    // Lets go of the connected vehicle: AddedEvent false first, then every event empty.
    void ClearAllEvents();
};

}  // namespace game
