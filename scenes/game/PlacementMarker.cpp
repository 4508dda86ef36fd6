#include "scenes/game/PlacementMarker.h"

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace scenes {
namespace {

const engine::Material kClear{{0.3f, 1.0f, 0.5f, 1.0f}, {0.15f, 0.75f, 0.35f, 1.0f}};
const engine::Material kBlocked{{1.0f, 0.3f, 0.2f, 1.0f}, {0.8f, 0.15f, 0.1f, 1.0f}};
// Above the floor, so that the floor does not cover it.
constexpr float kLift = 0.03f;

void show(engine::GameObject& marker, bool shown) {
    if (marker.activeSelf() != shown) {
        marker.setActive(shown);
    }
}

}  // namespace

void PlacementMarker::lateUpdate() {
    engine::GameObject* shown = marker.get();
    if (!shown) {
        return;
    }
    game::GravyTool* tool = aim.get();
    const game::Weapon* inHand = gun.get();
    if (!tool || !inHand || !inHand->gameObject().activeInHierarchy()) {
        show(*shown, false);
        return;
    }
    // The same check a shot makes, so the colour never promises a spot
    // that the shot would refuse.
    const bool clear = tool->CanGravy();
    if (!tool->hit_U.collider.get()) {
        show(*shown, false);
        return;
    }
    shown->transform().setPosition(tool->hit_U.point + engine::Vec3(0.0f, kLift, 0.0f));
    if (auto* look = shown->getComponent<engine::MeshRenderer>()) {
        look->setMaterial(clear ? kClear : kBlocked);
    }
    show(*shown, true);
}

void placementMarker(engine::GameObject& player, game::GravyTool& aim, game::Weapon* gun) {
    static const engine::MeshRef kDisc = engine::Mesh::cylinder(0.45f, 0.02f, 24);
    engine::GameObject& marker = player.world().createObject("PlacementMarker");
    // A mark on the ground, not a thing standing on it: it throws no shadow.
    marker.addComponent<engine::MeshRenderer>(kDisc, kClear).setCastsShadows(false);
    marker.setActive(false);
    auto& component = player.addComponent<PlacementMarker>();
    component.aim = aim;
    component.marker = marker;
    if (gun) {
        component.gun = *gun;
    }
}

}  // namespace scenes
