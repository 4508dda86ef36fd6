/*
 * Marks the unit the camera looks at with a coloured disc at the unit's position. aimRing() builds
 * the disc hidden and attaches an AimRing to the camera; lateUpdate() then casts a ray along the
 * view and either moves, sizes, colours and shows the disc, or hides it.
 */
#include "scenes/game/AimRing.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/sandbox/SandboxItem.h"
#include "scenes/content/ContentStore.h"
#include "scenes/game/Layers.h"

namespace scenes {
namespace {

using engine::Vec3;

const engine::Material kEnemyMark{{1.0f, 0.2f, 0.15f, 1.0f}, {0.9f, 0.1f, 0.05f, 1.0f}};
const engine::Material kAllyMark{{0.2f, 1.0f, 0.4f, 1.0f}, {0.1f, 0.8f, 0.3f, 1.0f}};
// Our own shots and the character are looked through.
constexpr int32_t kSeenLayers = ~((1 << kShotLayer) | (1 << kCharacterLayer));
// The disc lies a little above the floor so that the floor does not cover it.
constexpr float kLift = 0.03f;

// A unit that fights or is shot at, alive.
const game::SandboxItem* aimedUnit(const engine::RaycastHit& hit) {
    const engine::Collider* collider = hit.collider.get();
    if (!collider) {
        return nullptr;
    }
    // The collider may sit on a child object of the unit, so the search climbs the parents.
    const auto* unit = collider->gameObject().getComponentInParent<game::SandboxItem>();
    if (!unit || !unit->Inited || unit->Dead) {
        return nullptr;
    }
    const bool fighter = unit->type == game::ITEM_TYPE::PAPER ||
                         unit->type == game::ITEM_TYPE::ENEMIES ||
                         unit->type == game::ITEM_TYPE::ALLIES;
    return fighter ? unit : nullptr;
}

}  // namespace

void AimRing::lateUpdate() {
    engine::GameObject* shown = ring.get();
    if (!shown) {
        return;
    }
    const std::optional<engine::RaycastHit> hit = service<engine::PhysicsWorld>().raycast(
        transform().position(), transform().forward(), distance, kSeenLayers);
    // A hit on something other than a living fighter counts as no target, so a wall the ray
    // strikes hides the ring.
    const game::SandboxItem* unit = hit ? aimedUnit(*hit) : nullptr;
    if (!unit) {
        if (shown->activeSelf()) {
            shown->setActive(false);
        }
        return;
    }
    const engine::Transform& body = unit->transform();
    shown->transform().setPosition(body.position() + Vec3(0.0f, kLift, 0.0f));
    // The wider horizontal axis sets both sides, which keeps the disc round: a scale of (1, 2,
    // 1.5) with widening 1.2 gives 1.5 * 1.2 = 1.8, so the disc is scaled (1.8, 1, 1.8).
    const float across = std::max(body.lossyScale().x, body.lossyScale().z) * widening;
    shown->transform().setLocalScale({across, 1.0f, across});
    // Set on each update with a target, since the aim may pass straight from an enemy to an ally
    // while the ring stays shown.
    if (auto* look = shown->getComponent<engine::MeshRenderer>()) {
        look->setMaterial(unit->EnemySide() ? kEnemyMark : kAllyMark);
    }
    if (!shown->activeSelf()) {
        shown->setActive(true);
    }
}

engine::GameObject& aimRing(engine::GameObject& camera) {
    static const engine::MeshRef kDisc = engine::Mesh::cylinder(0.5f, 0.02f, 24);
    engine::GameObject& ring = camera.world().createObject("AimRing");
    // A mark on the ground, not a thing standing on it: it throws no shadow.
    ring.addComponent<engine::MeshRenderer>(kDisc, kEnemyMark).setCastsShadows(false);
    ring.setActive(false);
    auto& aim = camera.addComponent<AimRing>();
    aim.ring = ring;
    // Taken once, so content reloaded later reaches only rings built after it.
    aim.widening = content().effects.aimRingWidening;
    return ring;
}

}  // namespace scenes
