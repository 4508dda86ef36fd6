#pragma once

#include <tiny_gltf.h>

#include <string>
#include <vector>

// Reading a glTF file's accessors for the model reader.
namespace engine::gltf {

// Why a file is refused; the reader adds the file's name.
struct Refusal {
    std::string reason;
};

// The bytes of `accessor`'s elements of `elementSize`, each `stride` apart;
// refused when they run past their buffer.
const unsigned char* elementsOf(const tinygltf::Model& file, const tinygltf::Accessor& accessor,
                                size_t elementSize, size_t& stride);

// The accessor at `index`, refused as `what` when there is none.
const tinygltf::Accessor& accessorAt(const tinygltf::Model& file, int index,
                                     const std::string& what);

// The floats of accessor `index`, `type` (TINYGLTF_TYPE_*) each, one after
// another; refused as `what` when it holds anything else.
std::vector<float> readFloats(const tinygltf::Model& file, int index, int type,
                              const std::string& what);

}  // namespace engine::gltf
