#pragma once

#include <filesystem>
#include <string>

#include "looks/FigureLooks.h"

namespace models {

// Writes `figure` as a binary glTF file: a node a joint, in the skeleton's
// hierarchy and named as the joint; a skinned mesh a joint that carries
// blocks, named "<joint>Mesh", with a primitive a block (positions, normals,
// every vertex wholly on that joint) of the block's colour; and an animation
// a clip, named as the clip, sampled finely enough to keep its curves, with
// its events in the animation's extras as {"time" in seconds, "operation"}.
// An empty text when written, otherwise why not.
std::string writeFigureGlb(const looks::FigureLook& figure, const std::filesystem::path& file);

}  // namespace models
