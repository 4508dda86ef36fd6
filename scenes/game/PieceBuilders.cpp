#include "scenes/game/PieceBuilders.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "scenes/game/UnitBox.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::World;

// An empty object at the piece's base, turned by its yaw, carrying its tag
// and layer.
GameObject& pieceRoot(World& world, Transform& place, const Piece& piece, std::string name) {
    GameObject& object = world.createObject(std::move(name), &place);
    object.transform().setLocalPosition(piece.position);
    object.transform().setLocalEulerAngles({0.0f, piece.yaw, 0.0f});
    object.setTag(std::string(piece.tag));
    object.setLayer(piece.layer);
    return object;
}

// The side of the panels a piece's surface is laid in: wide ones on what is
// walked on, narrower ones on what stands up; cover stays plain.
float panelSide(PieceKind kind) {
    switch (kind) {
        case PieceKind::Floor:
        case PieceKind::Ramp:
        case PieceKind::Steps:
            return 2.0f;
        case PieceKind::Wall:
        case PieceKind::Pillar:
            return 1.0f;
        case PieceKind::Crate:
        case PieceKind::Lamp:
            return 0.0f;
    }
    return 0.0f;
}

// A solid box of `size` centred at `centre` in `parent`'s axes, turned by
// `rotation` there. Placed before its collider joins the physics world,
// which would otherwise hold the old placement until its next step.
GameObject& block(World& world, Transform& parent, const Piece& piece, std::string name,
                  const Vec3& centre, const Vec3& size,
                  const engine::Quat& rotation = {1.0f, 0.0f, 0.0f, 0.0f}) {
    GameObject& object = world.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(centre);
    object.transform().setLocalRotation(rotation);
    object.transform().setLocalScale(size);
    object.setTag(std::string(piece.tag));
    object.setLayer(piece.layer);
    object.addComponent<engine::MeshRenderer>(
        unitBox(), engine::Material{.color = piece.color, .panels = panelSide(piece.kind)});
    object.addComponent<engine::BoxCollider>();
    return object;
}

// A piece that is one box standing on its base.
GameObject& solidPiece(World& world, Transform& place, const Piece& piece, std::string name) {
    GameObject& root = pieceRoot(world, place, piece, name);
    block(world, root.transform(), piece, name + "Block", {0.0f, piece.size.y * 0.5f, 0.0f},
          piece.size);
    return root;
}

}  // namespace

GameObject& buildFloor(World& world, Transform& place, const Piece& piece) {
    GameObject& floor = solidPiece(world, place, piece, "Floor");
    for (engine::MeshRenderer* renderer : floor.getComponentsInChildren<engine::MeshRenderer>()) {
        renderer->setCastsShadows(false);
    }
    return floor;
}

GameObject& buildWall(World& world, Transform& place, const Piece& piece) {
    return solidPiece(world, place, piece, "Wall");
}

GameObject& buildCrate(World& world, Transform& place, const Piece& piece) {
    return solidPiece(world, place, piece, "Crate");
}

GameObject& buildPillar(World& world, Transform& place, const Piece& piece) {
    return solidPiece(world, place, piece, "Pillar");
}

GameObject& buildRamp(World& world, Transform& place, const Piece& piece) {
    GameObject& root = pieceRoot(world, place, piece, "Ramp");
    const float rise = piece.size.y;
    const float run = piece.size.z;
    const float slope = std::atan2(rise, run);
    // The slab's top face runs from the base's back edge to the top of its
    // front edge; the slab hangs below that line.
    const Vec3 up{0.0f, std::cos(slope), -std::sin(slope)};
    const Vec3 centre = Vec3(0.0f, rise * 0.5f, 0.0f) - up * (kRampThickness * 0.5f);
    block(world, root.transform(), piece, "RampSlab", centre,
          {piece.size.x, kRampThickness, std::sqrt(rise * rise + run * run)},
          engine::quatFromEuler({-glm::degrees(slope), 0.0f, 0.0f}));
    return root;
}

GameObject& buildSteps(World& world, Transform& place, const Piece& piece) {
    GameObject& root = pieceRoot(world, place, piece, "Steps");
    const int count = std::max(1, static_cast<int>(std::lround(piece.size.y / kStepHeight)));
    const float stepHeight = piece.size.y / static_cast<float>(count);
    const float stepDepth = piece.size.z / static_cast<float>(count);
    // Each stair is solid down to the ground, so nothing walks under it.
    for (int i = 0; i < count; ++i) {
        const float height = stepHeight * static_cast<float>(i + 1);
        const float z = -piece.size.z * 0.5f + stepDepth * (static_cast<float>(i) + 0.5f);
        block(world, root.transform(), piece, "Step" + std::to_string(i), {0.0f, height * 0.5f, z},
              {piece.size.x, height, stepDepth});
    }
    return root;
}

GameObject& buildLamp(World& world, Transform& place, const Piece& piece) {
    GameObject& lamp = pieceRoot(world, place, piece, "Lamp");
    lamp.transform().setLocalPosition(piece.position + Vec3(0.0f, piece.size.y * 0.5f, 0.0f));
    lamp.transform().setLocalScale(piece.size);
    // Dark under the sun, so that it shows its own colour whatever the light.
    lamp.addComponent<engine::MeshRenderer>(
        unitBox(), engine::Material{.color = {0.0f, 0.0f, 0.0f, 1.0f}, .emission = piece.color});
    return lamp;
}

GameObject* buildPiece(World& world, Transform& place, const Piece& piece) {
    if (piece.size.x <= 0.0f || piece.size.y <= 0.0f || piece.size.z <= 0.0f) {
        engine::Log::error("place \"" + place.root().gameObject().name() +
                           "\": a piece with no size is left out");
        return nullptr;
    }
    switch (piece.kind) {
        case PieceKind::Floor:
            return &buildFloor(world, place, piece);
        case PieceKind::Wall:
            return &buildWall(world, place, piece);
        case PieceKind::Crate:
            return &buildCrate(world, place, piece);
        case PieceKind::Pillar:
            return &buildPillar(world, place, piece);
        case PieceKind::Ramp:
            return &buildRamp(world, place, piece);
        case PieceKind::Steps:
            return &buildSteps(world, place, piece);
        case PieceKind::Lamp:
            return &buildLamp(world, place, piece);
    }
    return nullptr;
}

}  // namespace scenes
