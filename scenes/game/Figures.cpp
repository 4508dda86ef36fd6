#include "scenes/game/Figures.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/ModelFile.h"
#include "engine/scene/World.h"
#include "scenes/game/FigureClips.h"
#include "scenes/game/ModelLook.h"
#include "scenes/game/UnitBox.h"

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
constexpr float kArmThickness = 0.13f;
constexpr float kLegThickness = 0.17f;
constexpr Color kHeadColor{0.85f, 0.82f, 0.75f, 1.0f};
constexpr float kLegShade = 0.6f;

// A pivot the poses turn, with nothing drawn of its own.
GameObject& joint(World& world, std::string_view name, Transform& parent, const Vec3& position) {
    GameObject& object = world.createObject(std::string(name), &parent);
    object.transform().setLocalPosition(position);
    return object;
}

// A limb hangs from its joint down -Y.
void limb(World& world, std::string_view name, Transform& body, const Vec3& jointPosition,
          float length, float thickness, const Material& material) {
    GameObject& pivot = joint(world, name, body, jointPosition);
    boxPart(world, std::string(name) + "Mesh", pivot.transform(), {0.0f, -length * 0.5f, 0.0f},
            {thickness, length, thickness}, material);
}

// The figure of boxes, under `root`.
void boxFigure(World& world, GameObject& root, Color color) {
    const Material skin{.color = color};
    const Material legs{.color = Color(Vec3(color) * kLegShade, 1.0f)};

    Transform& body = joint(world, "Body", root.transform(), {0.0f, kHipHeight, 0.0f}).transform();
    boxPart(world, "Torso", body, {0.0f, 0.3f, 0.0f}, {0.46f, 0.6f, 0.26f}, skin);

    Transform& head = joint(world, "Head", body, {0.0f, 0.62f, 0.0f}).transform();
    boxPart(world, "HeadMesh", head, {0.0f, 0.14f, 0.0f}, {0.26f, 0.28f, 0.28f},
            Material{.color = kHeadColor});
    limb(world, "LeftArm", body, {-0.31f, 0.56f, 0.0f}, kArmLength, kArmThickness, skin);
    limb(world, "RightArm", body, {0.31f, 0.56f, 0.0f}, kArmLength, kArmThickness, skin);
    limb(world, "LeftLeg", body, {-0.12f, 0.0f, 0.0f}, kLegLength, kLegThickness, legs);
    limb(world, "RightLeg", body, {0.12f, 0.0f, 0.0f}, kLegLength, kLegThickness, legs);

    // The socket's forward runs down the arm, out of the hand.
    Transform& rightArm = *body.find("RightArm");
    GameObject& socket = joint(world, "WeaponSocket", rightArm, {0.0f, -kArmLength, 0.04f});
    socket.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
}

// Whether `model` has every part a figure's poses and weapons look for, at
// its path; logs which it lacks.
bool isFigure(const engine::Model& model, std::string_view resourcePath) {
    using namespace figure_part;
    for (std::string_view path :
         {kBody, kHead, kLeftArm, kRightArm, kLeftLeg, kRightLeg, kWeaponSocket}) {
        if (!model.findPath(path)) {
            engine::Log::error("model \"" + std::string(resourcePath) + "\" has no part \"" +
                               std::string(path) + "\"; the figure of boxes stands in");
            return false;
        }
    }
    return true;
}

}  // namespace

GameObject& buildFigure(World& world, std::string name, std::string_view model, Color standIn,
                        Transform* parent) {
    GameObject& root = world.createObject(std::move(name), parent);
    const auto file = sharedModel(world, model, "the figure of boxes");
    if (file && isFigure(*file, model)) {
        for (const engine::ModelPart& part : file->parts) {
            addModelPart(root, part);
        }
        addFigureClips(world, *file);
    } else {
        boxFigure(world, root, standIn);
    }
    root.addComponent<engine::Animator>();
    return root;
}

}  // namespace scenes
