#pragma once

#include "engine/anim/AnimationPose.h"

namespace engine {
class World;
struct Model;
struct ModelClip;
}  // namespace engine

namespace scenes {

// `clip` of `model` as a pose of keys over its share of time: the turns
// and shifts of the parts it moves from their rest in the model, with its
// events at their shares of the clip.
engine::AnimationPose poseOfClip(const engine::Model& model, const engine::ModelClip& clip);

// Gives the world's animators the clips of a figure's model under their
// names, in place of the poses of those names made in code. Each name is
// taken from a file once in a world's run: the figures' files share their
// clips, and a pose added again makes every animator bind afresh.
void addFigureClips(engine::World& world, const engine::Model& model);

}  // namespace scenes
