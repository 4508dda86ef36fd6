#include "scenes/game/Figures.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/ModelFile.h"
#include "engine/scene/World.h"
#include "looks/FigureLooks.h"
#include "scenes/game/FigureClips.h"
#include "scenes/game/ModelLook.h"
#include "scenes/game/UnitBox.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Transform;
using engine::World;

// The figure of boxes under `root`: the described plain figure in
// `colour`, each joint an object at its part's path, each box following
// its joint.
void boxFigure(World& world, GameObject& root, Color colour) {
    const looks::FigureLook figure = looks::plainFigure(colour);
    // The description lists a joint's parent before it.
    std::vector<Transform*> joints;
    for (const looks::Joint& joint : figure.joints) {
        const int parent = looks::jointIndex(figure, joint.parent);
        GameObject& object = world.createObject(
            joint.name, parent < 0 ? &root.transform() : joints[static_cast<size_t>(parent)]);
        object.transform().setLocalPosition(joint.position);
        object.transform().setLocalEulerAngles(joint.rotation);
        joints.push_back(&object.transform());
    }
    for (const looks::Block& block : figure.blocks) {
        const int joint = looks::jointIndex(figure, block.joint);
        boxPart(world, "Look", *joints[static_cast<size_t>(joint)], block.centre, block.size,
                Material{.color = block.colour});
    }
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
