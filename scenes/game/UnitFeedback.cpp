#include "scenes/game/UnitFeedback.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "scenes/content/ContentStore.h"

namespace scenes {
namespace {

using engine::Vec3;

// The bar's depth, and its fill a hair in front of its backing, which
// shows round it.
constexpr float kBarDepth = 0.04f;
constexpr float kFillInset = 0.02f;
constexpr float kBackingRim = 0.04f;
const engine::Material kBacking{{0.05f, 0.05f, 0.05f, 1.0f}, {0.08f, 0.02f, 0.02f, 1.0f}};
const engine::Material kHealthy{{0.2f, 1.0f, 0.3f, 1.0f}, {0.15f, 0.85f, 0.25f, 1.0f}};
const engine::Color kHitGlow{1.0f, 0.95f, 0.85f, 1.0f};
// Burning takes a point at a time; a fall of no more than that is the fire,
// not a blow, and a burning unit would otherwise never stop flashing.
constexpr float kBurnPoint = 1.0f;

// One mesh for every bar's backing and fill, so that all of them are one
// instanced draw.
const engine::MeshRef& barMesh() {
    static const engine::MeshRef kMesh = engine::Mesh::box(Vec3(1.0f));
    return kMesh;
}

}  // namespace

void UnitFeedback::start() {
    figure_.clear();
    const engine::GameObject* barObject = bar.get();
    for (engine::MeshRenderer* renderer :
         gameObject().getComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!barObject || !renderer->transform().isChildOf(barObject->transform())) {
            figure_.push_back({*renderer, renderer->material().emission});
        }
    }
}

void UnitFeedback::onEnable() {
    // A pooled unit comes back whole.
    lastHealth_ = 0.0f;
    flashLeft_ = 0.0f;
    Light(false);
    if (engine::GameObject* shown = bar.get()) {
        shown->setActive(false);
    }
}

void UnitFeedback::update() {
    const game::SandboxItem* unit = item.get();
    if (!unit) {
        return;
    }
    const bool alive = unit->Inited && !unit->Dead && unit->health > 0.0f;
    if (alive && unit->currHealth < lastHealth_ - kBurnPoint) {
        flashLeft_ = flashSeconds;
        Light(true);
    } else if (flashLeft_ > 0.0f) {
        flashLeft_ -= service<engine::Clock>().deltaTime();
        if (flashLeft_ <= 0.0f) {
            Light(false);
        }
    }
    lastHealth_ = unit->currHealth;
    const bool hurt = alive && unit->currHealth < unit->health;
    if (engine::GameObject* shown = bar.get(); shown && shown->activeSelf() != hurt) {
        shown->setActive(hurt);
    }
    if (hurt) {
        ShowBar(std::max(unit->currHealth, 0.0f) / unit->health);
    }
}

void UnitFeedback::ShowBar(float share) {
    if (engine::Transform* length = fill.get()) {
        Vec3 scale = length->localScale();
        scale.x = barLength * share;
        length->setLocalScale(scale);
        // Emptied from the right, as a bar is read.
        length->setLocalPosition({(share - 1.0f) * barLength * 0.5f, 0.0f, -kFillInset});
    }
    const engine::Camera* camera = engine::Camera::main();
    engine::GameObject* shown = bar.get();
    if (camera && shown) {
        shown->transform().setRotation(camera->transform().rotation());
    }
}

void UnitFeedback::Light(bool on) {
    for (Lit& lit : figure_) {
        if (engine::MeshRenderer* renderer = lit.renderer.get()) {
            renderer->material().emission = on ? kHitGlow : lit.emission;
        }
    }
}

void unitFeedback(engine::GameObject& root, game::SandboxItem& item, float height) {
    const EffectSizes& sizes = content().effects;
    const Vec3 barSize{sizes.healthBarLength, sizes.healthBarHeight, kBarDepth};
    engine::World& world = root.world();
    engine::GameObject& bar = world.createObject("HealthBar", &root.transform());
    bar.transform().setLocalPosition({0.0f, height + sizes.healthBarLift, 0.0f});
    engine::GameObject& backing = world.createObject("Backing", &bar.transform());
    backing.transform().setLocalScale(barSize + Vec3(kBackingRim, kBackingRim, 0.0f));
    engine::GameObject& fill = world.createObject("Fill", &bar.transform());
    fill.transform().setLocalScale(barSize);
    // A sign over the unit, not a thing in the world: it throws no shadow.
    backing.addComponent<engine::MeshRenderer>(barMesh(), kBacking).setCastsShadows(false);
    fill.addComponent<engine::MeshRenderer>(barMesh(), kHealthy).setCastsShadows(false);
    bar.setActive(false);

    auto& feedback = root.addComponent<UnitFeedback>();
    feedback.item = item;
    feedback.bar = bar;
    feedback.fill = fill.transform();
    feedback.flashSeconds = sizes.unitFlashSeconds;
    feedback.barLength = sizes.healthBarLength;
}

}  // namespace scenes
