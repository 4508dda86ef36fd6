#pragma once

#include "engine/anim/AnimationPose.h"

namespace engine {
class AnimationPoseLibrary;
class World;
struct Model;
struct ModelClip;
}  // namespace engine

namespace scenes {

// `clip` of `model` as a pose of keys over its share of time: the turns
// and shifts of the parts it moves from their rest in the model, with its
// events at their shares of the clip.
engine::AnimationPose poseOfClip(const engine::Model& model, const engine::ModelClip& clip);

// Gives `poses` the clips of the figure of boxes (the described plain
// figure, whose clips hold every figure's) that it lacks, for the states of
// the figures' controllers to name. A pose added again would make every
// animator bind its poses afresh, and controllers are made as templates are
// built, while figures already play; the clips of a figure's model take
// their place when it is read.
void addStandInClips(engine::AnimationPoseLibrary& poses);

// Gives the world's animators the clips of a figure's model under their
// names, in place of the figure of boxes' clips. Each name is
// taken from a file once in a world's run: the figures' files share their
// clips, and a pose added again makes every animator bind afresh.
void addFigureClips(engine::World& world, const engine::Model& model);

}  // namespace scenes
