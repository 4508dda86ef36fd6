/*
 * Hangs a camera under a vehicle's part, so the view moves and turns with that part and needs no
 * code of its own to follow it.
 */
#include "scenes/game/VehicleCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "scenes/game/Sky.h"

namespace scenes {

void vehicleCamera(engine::GameObject& parent, std::string name, engine::Vec3 localPosition,
                   float pitchDown) {
    engine::GameObject& view = parent.world().createObject(std::move(name), &parent.transform());
    view.transform().setLocalPosition(localPosition);
    // A positive turn about x tips the view down: 10 looks ten degrees below forward.
    view.transform().setLocalEulerAngles({pitchDown, 0.0f, 0.0f});
    view.setTag("MainCamera");
    auto& lens = view.addComponent<engine::Camera>();
    lens.farClip = 3000.0f;
    lens.clearColor = kSpaceSky;
}

}  // namespace scenes
