// What the fight written on Bullet and Detour (raw/RawFight.h) learns from
// the open play scene, so that both fights field the same soldiers and
// bullets: a melee unit's agent, solid box, contact sensor and interval,
// read off one the game placed (in the world's metres, the unit's scale
// applied; a footprint is taken as the square of its larger side), and the
// main gun's bullet radius.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <optional>

#include "bench/PlayFight.h"
#include "bench/raw/UnitKind.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactSensor.h"
#include "engine/physics/SphereCollider.h"

namespace bench {

struct SampledUnit {
    raw::UnitKind kind;
    // Radians about the vertical, +Z turning towards +X.
    float yaw;
};

namespace detail {

inline raw::UprightBox uprightBox(const engine::Vec3& size, const engine::Vec3& centre,
                                  const engine::Vec3& scale) {
    const engine::Vec3 half = 0.5f * size * scale;
    const float middle = centre.y * scale.y;
    return {.half = std::max(half.x, half.z), .low = middle - half.y, .high = middle + half.y};
}

}  // namespace detail

// Places one unit of the picker's first choice of `type` away from the
// fight, reads it and gives it back to the pool. None when it lacks an
// agent, a box or a contact sensor.
inline std::optional<SampledUnit> sampleUnit(PlayFight& play, game::ITEM_TYPE type) {
    game::SandboxItem* unit = play.placeOne(type, {0.0f, 0.0f, 10.0f});
    if (!unit) {
        return std::nullopt;
    }
    engine::GameObject& object = unit->gameObject();
    const auto* agent = object.getComponent<engine::NavMeshAgent>();
    const auto* body = object.getComponent<engine::BoxCollider>();
    const auto* reach = object.getComponent<engine::ContactSensor>();
    std::optional<SampledUnit> sampled;
    if (agent && body && reach) {
        const engine::Vec3 scale = glm::abs(unit->transform().lossyScale());
        const engine::Vec3 forward = unit->transform().forward();
        sampled =
            SampledUnit{.kind = {.radius = agent->radius(),
                                 .height = agent->height(),
                                 .speed = agent->speed(),
                                 .acceleration = agent->acceleration(),
                                 .turnSpeed = glm::radians(agent->angularSpeed()),
                                 .stoppingDistance = agent->stoppingDistance(),
                                 .body = detail::uprightBox(body->size(), body->center(), scale),
                                 .reach = detail::uprightBox(reach->size(), reach->center(), scale),
                                 .interval = unit->interval},
                        .yaw = std::atan2(forward.x, forward.z)};
    }
    unit->Recycle();
    return sampled;
}

// The radius of the main gun's bullet, from a copy of its template; none
// when it is not a ball.
inline std::optional<float> bulletRadius(PlayFight& play) {
    game::PoolMgr& pool = game::PoolMgr::Instance(play.engine().world());
    engine::GameObject& shot = pool.Get(scenes::shotTemplates().bullet);
    std::optional<float> radius;
    if (const auto* ball = shot.getComponent<engine::SphereCollider>()) {
        const engine::Vec3 scale = glm::abs(shot.transform().lossyScale());
        // A ball grows with its largest axis.
        radius = ball->radius() * std::max({scale.x, scale.y, scale.z});
    }
    pool.Push(shot);
    return radius;
}

}  // namespace bench
