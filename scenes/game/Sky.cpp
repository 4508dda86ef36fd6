/*
 * Sets the scene's light, ambient and fog values in one function and builds the sun from them. The
 * light component and the scene air take direction and colour from spaceAir(), so a change there
 * keeps the two in step.
 */
#include "scenes/game/Sky.h"

#include "engine/render/Light.h"
#include "engine/render/SceneAir.h"
#include "engine/scene/World.h"

namespace scenes {

engine::RenderSettings spaceAir() {
    engine::RenderSettings air;
    // Points down and towards +X and +Z; the raw length is about 0.98, so it is normalised.
    air.lightDirection = glm::normalize(engine::Vec3(0.35f, -0.8f, 0.45f));
    air.lightColor = {1.0f, 0.96f, 0.9f, 1.0f};
    air.ambient = {0.2f, 0.22f, 0.3f, 1.0f};
    air.fogColor = {0.015f, 0.02f, 0.05f, 1.0f};
    air.fogStart = 100.0f;
    air.fogEnd = 450.0f;
    air.noCameraColor = kSpaceSky;
    return air;
}

engine::GameObject& buildSun(engine::World& world) {
    engine::GameObject& sun = world.createObject("Sun");
    sun.transform().setRotation(engine::quatLookRotation(spaceAir().lightDirection));
    auto& light = sun.addComponent<engine::Light>();
    light.color = spaceAir().lightColor;
    light.intensity = 1.0f;
    sun.addComponent<engine::SceneAir>().settings = spaceAir();
    return sun;
}

}  // namespace scenes
