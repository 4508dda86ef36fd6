#pragma once

#include <tiny_gltf.h>

#include <filesystem>
#include <string>

namespace models {

// A glTF 2.0 model of ours with nothing in it yet but its one buffer and
// its one scene, the scene shown by default.
inline tinygltf::Model emptyModel() {
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "space-sandbox model-tool";
    model.buffers.emplace_back();
    model.scenes.emplace_back();
    model.defaultScene = 0;
    return model;
}

// Writes `model` as one binary glTF file; what went wrong, or "".
inline std::string writeModelFile(tinygltf::Model& model, const std::filesystem::path& file) {
    tinygltf::TinyGLTF writer;
    if (!writer.WriteGltfSceneToFile(&model, file.string(), true, true, false, true)) {
        return "cannot write " + file.string();
    }
    return {};
}

}  // namespace models
