#pragma once

#include <tiny_gltf.h>

#include <string>
#include <vector>

#include "engine/render/ModelFile.h"

namespace engine::gltf {

// The animations of `file` as clips, each track named by the path of the
// node it moves, from `paths` (by node; empty for a node outside the
// scene). Throws a Refusal with the reason when a clip cannot be played.
std::vector<ModelClip> readClips(const tinygltf::Model& file,
                                 const std::vector<std::string>& paths);

}  // namespace engine::gltf
