#include "scenes/game/Figures.h"

#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Transform;
using engine::Vec3;
using engine::World;

constexpr float kHipHeight = 0.95f;
constexpr float kArmLength = 0.7f;
constexpr float kLegLength = 0.95f;
constexpr int32_t kRoundSegments = 12;
constexpr Color kHeadColor{0.85f, 0.82f, 0.75f, 1.0f};
constexpr Color kVisorGlow{0.3f, 0.9f, 1.0f, 1.0f};
constexpr float kLegShade = 0.6f;

// Shared by every figure, so that crowds cost one mesh each.
struct FigureMeshes {
    engine::MeshRef box = engine::Mesh::box();
    engine::MeshRef arm = engine::Mesh::capsule(0.07f, kArmLength, kRoundSegments);
    engine::MeshRef leg = engine::Mesh::capsule(0.09f, kLegLength, kRoundSegments);
};

const FigureMeshes& meshes() {
    static const FigureMeshes shared;
    return shared;
}

GameObject& joint(World& world, std::string_view name, Transform& parent, const Vec3& position) {
    GameObject& object = world.createObject(std::string(name), &parent);
    object.transform().setLocalPosition(position);
    return object;
}

GameObject& part(World& world, std::string name, Transform& parent, const engine::MeshRef& mesh,
                 const Material& material, const Vec3& position, const Vec3& scale = Vec3(1.0f)) {
    GameObject& object = world.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalScale(scale);
    object.addComponent<engine::MeshRenderer>(mesh, material);
    return object;
}

// A limb hangs from its joint down -Y.
void limb(World& world, std::string_view name, Transform& body, const Vec3& jointPosition,
          const engine::MeshRef& mesh, float length, const Material& material) {
    GameObject& pivot = joint(world, name, body, jointPosition);
    part(world, std::string(name) + "Mesh", pivot.transform(), mesh, material,
         {0.0f, -length * 0.45f, 0.0f});
}

}  // namespace

GameObject& buildFigure(World& world, std::string name, Color color, Transform* parent) {
    const FigureMeshes& shapes = meshes();
    const Material skin{.color = color};
    const Material legs{.color = Color(Vec3(color) * kLegShade, 1.0f)};

    GameObject& root = world.createObject(std::move(name), parent);
    Transform& body = joint(world, "Body", root.transform(), {0.0f, kHipHeight, 0.0f}).transform();
    part(world, "Torso", body, shapes.box, skin, {0.0f, 0.3f, 0.0f}, {0.46f, 0.6f, 0.26f});

    Transform& head = joint(world, "Head", body, {0.0f, 0.62f, 0.0f}).transform();
    part(world, "HeadMesh", head, shapes.box, Material{.color = kHeadColor}, {0.0f, 0.14f, 0.0f},
         {0.26f, 0.28f, 0.28f});
    // The visor shows which way the figure faces.
    part(world, "Visor", head, shapes.box,
         Material{.color = {0.0f, 0.0f, 0.0f, 1.0f}, .emission = kVisorGlow},
         {0.0f, 0.17f, 0.14f}, {0.2f, 0.07f, 0.02f});

    limb(world, "LeftArm", body, {-0.31f, 0.56f, 0.0f}, shapes.arm, kArmLength, skin);
    limb(world, "RightArm", body, {0.31f, 0.56f, 0.0f}, shapes.arm, kArmLength, skin);
    limb(world, "LeftLeg", body, {-0.12f, 0.0f, 0.0f}, shapes.leg, kLegLength, legs);
    limb(world, "RightLeg", body, {0.12f, 0.0f, 0.0f}, shapes.leg, kLegLength, legs);

    // The socket's forward runs down the arm, out of the hand.
    Transform& rightArm = *body.find("RightArm");
    GameObject& socket = joint(world, "WeaponSocket", rightArm, {0.0f, -kArmLength, 0.04f});
    socket.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});

    root.addComponent<engine::Animator>();
    return root;
}

}  // namespace scenes
