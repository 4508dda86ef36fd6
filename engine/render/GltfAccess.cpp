/*
 * Finds and checks the bytes behind a glTF accessor, then copies them out as plain floats. An
 * accessor names a buffer view and the view names a buffer, so each link is checked before it is
 * followed. Anything that does not hold throws a Refusal for the caller to catch.
 */
#include "engine/render/GltfAccess.h"

#include <cstring>

namespace engine::gltf {

// Sets `stride` only once both links are found, so it means nothing to a caller when this throws.
// The pointer goes into `file`'s own buffer, which must stay alive and unchanged while it is read.
const unsigned char* elementsOf(const tinygltf::Model& file, const tinygltf::Accessor& accessor,
                                size_t elementSize, size_t& stride) {
    if (accessor.bufferView < 0 ||
        static_cast<size_t>(accessor.bufferView) >= file.bufferViews.size()) {
        throw Refusal{"an accessor has no buffer view"};
    }
    const tinygltf::BufferView& view = file.bufferViews[static_cast<size_t>(accessor.bufferView)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= file.buffers.size()) {
        throw Refusal{"a buffer view has no buffer"};
    }
    const std::vector<unsigned char>& bytes = file.buffers[static_cast<size_t>(view.buffer)].data;
    stride = view.byteStride != 0 ? view.byteStride : elementSize;
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a whole stride: three of 12 bytes, 16 apart,
    // span 2 * 16 + 12 = 44. None span 0, which also keeps count - 1 from wrapping.
    const size_t span = accessor.count == 0 ? 0 : (accessor.count - 1) * stride + elementSize;
    if (start + span > view.byteOffset + view.byteLength ||
        view.byteOffset + view.byteLength > bytes.size()) {
        throw Refusal{"an accessor runs past its buffer"};
    }
    return bytes.data() + start;
}

const tinygltf::Accessor& accessorAt(const tinygltf::Model& file, int index,
                                     const std::string& what) {
    if (index < 0 || static_cast<size_t>(index) >= file.accessors.size()) {
        throw Refusal{"the " + what + " are missing"};
    }
    return file.accessors[static_cast<size_t>(index)];
}

std::vector<float> readFloats(const tinygltf::Model& file, int index, int type,
                              const std::string& what) {
    const tinygltf::Accessor& accessor = accessorAt(file, index, what);
    if (accessor.type != type || accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
        throw Refusal{"the " + what + " are not of the floats they need"};
    }
    const size_t components = static_cast<size_t>(tinygltf::GetNumComponentsInType(type));
    size_t stride = 0;
    const unsigned char* at = elementsOf(file, accessor, sizeof(float) * components, stride);
    std::vector<float> floats(accessor.count * components);
    for (size_t element = 0; element < accessor.count; ++element) {
        // Copied by bytes, since the elements may be interleaved with others and need not be
        // aligned for float.
        std::memcpy(floats.data() + element * components, at, sizeof(float) * components);
        at += stride;
    }
    return floats;
}

}  // namespace engine::gltf
