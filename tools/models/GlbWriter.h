#pragma once

#include <filesystem>
#include <string>

#include "looks/Look.h"

namespace models {

// Writes `look` as a binary glTF file: a node a part, named as the part and
// placed at its pivot, whose mesh has a primitive a block (positions, normals, indices) with a
// material of the block's colour. An empty text when written, otherwise
// why not.
std::string writeGlb(const looks::Look& look, const std::filesystem::path& file);

}  // namespace models
