/*
 * Sets the light and air of the play scene and changes them as the camera moves from place to
 * place. Every setting starts from one shared space air, over which a place lays its own sun and
 * ambient light. buildSun puts the light, the air and PlaceLight on one object, and PlaceLight
 * looks the other two up there when the nearest place changes.
 */
#include "scenes/game/Sky.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SceneAir.h"
#include "engine/scene/World.h"
#include "scenes/game/Places.h"

namespace scenes {

engine::RenderSettings spaceAir() {
    engine::RenderSettings air;
    air.lightDirection = glm::normalize(engine::Vec3(0.35f, -0.8f, 0.45f));
    air.lightColor = {1.0f, 0.96f, 0.9f, 1.0f};
    air.ambient = {0.2f, 0.22f, 0.3f, 1.0f};
    air.groundAmbient = {0.09f, 0.09f, 0.11f, 1.0f};
    air.fogColor = {0.015f, 0.02f, 0.05f, 1.0f};
    air.fogStart = 100.0f;
    air.fogEnd = 800.0f;
    air.nebulaInner = {0.22f, 0.07f, 0.3f, 1.0f};
    air.nebulaOuter = {0.03f, 0.1f, 0.22f, 1.0f};
    air.planetDirection = {0.6f, 0.3f, 0.75f};
    air.planetRadius = 0.16f;
    air.planetColor = {0.75f, 0.6f, 0.45f, 1.0f};
    air.noCameraColor = kSpaceSky;
    return air;
}

engine::RenderSettings placeAir(const Place& place) {
    engine::RenderSettings air = spaceAir();
    air.lightDirection = place.sunDirection;
    air.lightColor = place.sunColor;
    air.ambient = place.skyAmbient;
    air.groundAmbient = place.groundAmbient;
    return air;
}

void PlaceLight::lateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || places().empty()) {
        return;
    }
    const engine::Vec3 eye = camera->transform().position();
    int32_t nearest = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    // The strict comparison keeps the earlier place on a tie: with two spawns both 40 from the
    // eye, the lower index wins.
    for (size_t i = 0; i < places().size(); ++i) {
        const float distance = glm::distance(eye, places()[i].spawn);
        if (distance < nearestDistance) {
            nearest = static_cast<int32_t>(i);
            nearestDistance = distance;
        }
    }
    // Starting at -1, the first pass with a camera always gets past this, even for place 0. Later
    // passes write only on a change.
    if (nearest == litPlace_) {
        return;
    }
    litPlace_ = nearest;
    const engine::RenderSettings air = placeAir(places()[static_cast<size_t>(nearest)]);
    transform().setRotation(engine::quatLookRotation(air.lightDirection));
    if (auto* light = gameObject().getComponent<engine::Light>()) {
        light->color = air.lightColor;
    }
    if (auto* sceneAir = gameObject().getComponent<engine::SceneAir>()) {
        // The settings are replaced whole, so edits made to them elsewhere are lost at the next
        // change of place.
        sceneAir->settings = air;
    }
}

engine::GameObject& buildSun(engine::World& world) {
    engine::GameObject& sun = world.createObject("Sun");
    // With no places the plain space air stays, since lateUpdate then returns early.
    const engine::RenderSettings air = places().empty() ? spaceAir() : placeAir(places().front());
    sun.transform().setRotation(engine::quatLookRotation(air.lightDirection));
    auto& light = sun.addComponent<engine::Light>();
    light.color = air.lightColor;
    light.intensity = 1.0f;
    sun.addComponent<engine::SceneAir>().settings = air;
    sun.addComponent<PlaceLight>();
    return sun;
}

}  // namespace scenes
