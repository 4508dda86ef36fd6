#pragma once

#include <tiny_gltf.h>

#include <cstring>
#include <vector>

namespace models {

// Appends `values` to the model's one buffer and adds a view and an
// accessor over them; returns the accessor's index. `target` 0 leaves the
// view without a target, as animation and skin data must be.
template <class T>
int addAccessor(tinygltf::Model& model, const std::vector<T>& values, int componentType, int type,
                int target) {
    std::vector<unsigned char>& bytes = model.buffers[0].data;
    // Views start on four bytes, as accessors of floats and 32-bit indices need.
    bytes.resize((bytes.size() + 3) & ~size_t{3});
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = bytes.size();
    view.byteLength = values.size() * sizeof(T);
    view.target = target;
    bytes.resize(bytes.size() + view.byteLength);
    std::memcpy(bytes.data() + view.byteOffset, values.data(), view.byteLength);
    model.bufferViews.push_back(view);

    tinygltf::Accessor accessor;
    accessor.bufferView = static_cast<int>(model.bufferViews.size()) - 1;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = values.size();
    model.accessors.push_back(accessor);
    return static_cast<int>(model.accessors.size()) - 1;
}

}  // namespace models
