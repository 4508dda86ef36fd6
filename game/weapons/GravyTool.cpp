#include "game/weapons/GravyTool.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/RequiredReferences.h"
#include "game/core/Tags.h"

namespace game {

namespace {

// Hit heights carry the rounding of the floor's placement: a step of exactly
// kMaxStep must not fail by a float's last bit.
constexpr float kStepRounding = 1e-5f;

bool OnConcrete(const engine::RaycastHit& hit) {
    const engine::Collider* collider = hit.collider.get();
    return collider && collider->gameObject().compareTag(Tag::Concrete);
}

}  // namespace

void GravyTool::awake() {
    RequireReferences(*this, "GravyTool",
                      {Field("ray_U", ray_U), Field("ray_L", ray_L), Field("ray_R", ray_R)});
}

bool GravyTool::CanGravy() {
    // All three rays are cast, so the kept results always belong to this check.
    const bool middle = Cast(ray_U, hit_U);
    const bool left = Cast(ray_L, hit_L);
    const bool right = Cast(ray_R, hit_R);
    if (!middle || !left || !right) {
        return false;
    }
    if (!OnConcrete(hit_U) || !OnConcrete(hit_L) || !OnConcrete(hit_R)) {
        return false;
    }
    const float allowed = kMaxStep + kStepRounding;
    return std::abs(hit_U.point.y - hit_L.point.y) <= allowed &&
           std::abs(hit_U.point.y - hit_R.point.y) <= allowed;
}

engine::Vec3 GravyTool::GravyPos() const {
    return hit_U.point;
}

bool GravyTool::Cast(const engine::Handle<engine::GameObject>& node, engine::RaycastHit& hit) {
    const engine::GameObject* object = node.get();
    if (!object) {
        hit = {};
        return false;
    }
    const engine::Transform& origin = object->transform();
    const std::optional<engine::RaycastHit> found = service<engine::PhysicsWorld>().raycast(
        origin.position(), origin.forward(), distance, kGroundLayers);
    hit = found.value_or(engine::RaycastHit{});
    return found.has_value();
}

}  // namespace game
