#include "scenes/game/UnitTemplates.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactSensor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/World.h"
#include "game/core/Tags.h"
#include "game/sandbox/SandboxItem.h"
#include "scenes/content/ContentStore.h"
#include "scenes/game/Catalogue.h"
#include "scenes/game/Figures.h"
#include "scenes/game/PieceBuilders.h"
#include "scenes/game/ShipTemplates.h"
#include "scenes/game/Templates.h"
#include "scenes/game/UnitBox.h"
#include "scenes/game/UnitFeedback.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Template;
using engine::Vec3;
using game::ITEM_TYPE;

// A soldier's body about its upright axis, in metres: its navigation agent.
float bodyRadius(const UnitEntry& entry) {
    return entry.size.x * content().reach.bodyRadius;
}

float widestSoldier() {
    float widest = 0.0f;
    for (ITEM_TYPE side : {ITEM_TYPE::ENEMIES, ITEM_TYPE::ALLIES}) {
        for (const UnitEntry& entry : units(side)) {
            if (entry.shape == UnitShape::Figure) {
                widest = std::max(widest, bodyRadius(entry));
            }
        }
    }
    return widest;
}

// How far from what it fights (centre to centre) a soldier stops.
float stoppingDistance(const UnitEntry& entry) {
    return bodyRadius(entry) + widestSoldier() + content().reach.standOff;
}

std::string_view sideTag(ITEM_TYPE kind) {
    switch (kind) {
        case ITEM_TYPE::PAPER:
        case ITEM_TYPE::ENEMIES:
            return game::Tag::Enemy;
        case ITEM_TYPE::ALLIES:
            return game::Tag::Allies;
        default:
            return "Untagged";
    }
}

// A body the physics moves with the unit. It comes before the unit's solid
// collider, which then becomes the body's shape.
void kinematicBody(GameObject& root) {
    root.addComponent<engine::Rigidbody>().setKinematic(true);
}

// The contact volume of a melee soldier: a box as tall as the figure,
// reaching past its stopping distance all round. It asks the physics what
// it touches only while the unit's blow is ready. In the root's axes, which
// the figure's height scales.
void meleeReach(GameObject& root, const UnitEntry& entry) {
    if (entry.attack != game::ATTACK_TYPE::MELEE) {
        return;
    }
    const float scale = entry.size.y / kFigureHeight;
    const float across = 2.0f * (stoppingDistance(entry) + content().reach.reachPastStop) / scale;
    root.addComponent<engine::ContactSensor>(Vec3(across, kFigureHeight, across),
                                             Vec3(0.0f, kFigureHeight * 0.5f, 0.0f));
}

// Flames licking up a burning body, tall and broad enough to read from
// across a fight.
engine::ParticleSettings bodyFire() {
    engine::ParticleSettings fire = engine::ParticleSettings::preset(engine::ParticlePreset::Flame);
    fire.rate = 55.0f;
    fire.minLifetime = 0.5f;
    fire.maxLifetime = 0.9f;
    fire.minSpeed = 1.2f;
    fire.maxSpeed = 2.4f;
    fire.spreadDegrees = 25.0f;
    fire.gravity = -2.0f;
    fire.startSize = content().effects.bodyFire.start;
    fire.endSize = content().effects.bodyFire.end;
    return fire;
}

game::SandboxItem& unitBehaviour(GameObject& root, const UnitEntry& entry) {
    auto& item = root.addComponent<game::SandboxItem>();
    item.type = entry.kind;
    item.attack = entry.attack;
    item.movable = entry.movable;
    item.flammable = entry.flammable;
    item.health = entry.health;
    item.damage = entry.damage;
    item.interval = entry.interval;
    if (entry.flammable) {
        GameObject& fire = root.world().createObject("Fire", &root.transform());
        fire.transform().setLocalPosition({0.0f, entry.size.y * 0.5f, 0.0f});
        fire.addComponent<engine::ParticleEmitter>(bodyFire());
        // Upwards, like a fire on a body.
        fire.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
        fire.setActive(false);
        item.fireEffect = fire;
    }
    return item;
}

// A soldier's figure model, named as its picker picture: its picture and
// model are made from one description.
std::string figureModel(const UnitEntry& entry) {
    const std::string_view icon = entry.icon;
    const size_t slash = icon.rfind('/');
    return "Models/Figures/" +
           std::string(slash == std::string_view::npos ? icon : icon.substr(slash + 1));
}

void soldier(GameObject& root, const UnitEntry& entry,
             const std::shared_ptr<const engine::AnimatorController>& controller) {
    engine::World& world = root.world();
    // The figure's parts go straight under the unit, so the unit's own
    // animator moves them and the unit finds it on its object.
    GameObject& figure =
        buildFigure(world, "Figure", figureModel(entry), entry.colour, &root.transform());
    figure.transform().find(figure_part::kBody)->setParent(&root.transform(), false);
    world.destroy(figure);
    root.transform().setLocalScale(Vec3(entry.size.y / kFigureHeight));
    root.addComponent<engine::Animator>().setController(controller);

    const float radius = bodyRadius(entry);
    const float footGap = content().reach.footGap;
    kinematicBody(root);
    meleeReach(root, entry);
    // A block reaching a little below the feet: the navigation mesh holds a
    // unit a hand's breadth over the floor, and the placement gun's rays
    // must meet the unit there, not the floor under it.
    root.addComponent<engine::BoxCollider>(
        Vec3(radius * 2.0f, kFigureHeight + 2.0f * footGap, radius * 2.0f),
        Vec3(0.0f, kFigureHeight * 0.5f - footGap, 0.0f));
    auto& agent = root.addComponent<engine::NavMeshAgent>();
    agent.setSpeed(entry.speed);
    agent.setRadius(radius);
    agent.setHeight(kFigureHeight);
    agent.setStoppingDistance(stoppingDistance(entry));
    unitFeedback(root, unitBehaviour(root, entry), kFigureHeight);
}

void paperTarget(GameObject& root, const UnitEntry& entry) {
    engine::World& world = root.world();
    boxPart(world, "Post", root.transform(), {0.0f, entry.size.y * 0.3f, 0.0f},
            {0.08f, entry.size.y * 0.6f, 0.08f}, engine::Material{{0.3f, 0.3f, 0.3f, 1.0f}});
    engine::Transform& board =
        boxPart(world, "Board", root.transform(), {0.0f, entry.size.y * 0.65f, 0.0f},
                {entry.size.x, entry.size.y * 0.7f, entry.size.z}, engine::Material{entry.colour})
            .transform();
    // A red bull's-eye facing the shooter.
    boxPart(world, "Mark", board, {0.0f, 0.1f, -0.55f}, {0.3f, 0.2f, 0.1f},
            engine::Material{{0.8f, 0.1f, 0.1f, 1.0f}});
    kinematicBody(root);
    root.addComponent<engine::BoxCollider>(entry.size, Vec3(0.0f, entry.size.y * 0.5f, 0.0f));
    unitFeedback(root, unitBehaviour(root, entry), entry.size.y);
}

// A box of the entry's size and colour standing on the unit's origin.
void block(GameObject& root, const UnitEntry& entry) {
    boxPart(root.world(), "Block", root.transform(), {0.0f, entry.size.y * 0.5f, 0.0f}, entry.size,
            engine::Material{entry.colour});
}

// Crates and walls can be burnt and shot at, so their one collider is the
// unit's own; the ramp is plain scenery, built like the world's ramps.
void constructionPiece(GameObject& root, const UnitEntry& entry) {
    if (!entry.sandboxItem) {
        buildPiece(root.world(), root.transform(),
                   Piece{.kind = PieceKind::Ramp, .size = entry.size, .color = entry.colour});
        return;
    }
    block(root, entry);
    root.addComponent<engine::Rigidbody>().setKinematic(true);
    root.addComponent<engine::BoxCollider>(entry.size, Vec3(0.0f, entry.size.y * 0.5f, 0.0f));
    unitBehaviour(root, entry);
}

Template unitTemplate(const UnitEntry& entry,
                      std::shared_ptr<const engine::AnimatorController> controller) {
    return pooledTemplate(std::string(entry.nameKey),
                          [&entry, controller = std::move(controller)](GameObject& root) {
                              root.setTag(std::string(sideTag(entry.kind)));
                              switch (entry.shape) {
                                  case UnitShape::Figure:
                                      soldier(root, entry, controller);
                                      break;
                                  case UnitShape::Target:
                                      paperTarget(root, entry);
                                      break;
                                  default:
                                      constructionPiece(root, entry);
                                      break;
                              }
                          });
}

std::vector<Template> templatesOf(ITEM_TYPE kind,
                                  const std::shared_ptr<const engine::AnimatorController>& unit) {
    std::vector<Template> made;
    for (const UnitEntry& entry : units(kind)) {
        made.push_back(unitTemplate(entry, unit));
    }
    return made;
}

}  // namespace

UnitTemplates makeUnitTemplates(std::shared_ptr<const engine::AnimatorController> unitController) {
    return {
        .papers = templatesOf(ITEM_TYPE::PAPER, unitController),
        .enemies = templatesOf(ITEM_TYPE::ENEMIES, unitController),
        .allies = templatesOf(ITEM_TYPE::ALLIES, unitController),
        .ships = makeShipTemplates(),
        .construction = templatesOf(ITEM_TYPE::CONSTRUCTION, unitController),
    };
}

}  // namespace scenes
