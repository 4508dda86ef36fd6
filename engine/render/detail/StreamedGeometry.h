#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <string_view>

namespace engine {

// A vertex array over its own vertex and index buffer, for a pass that builds
// its geometry on the CPU and uploads it every frame. A vertex holds a
// position, a texture coordinate and a colour: attributes 0, 1 and 2.
class StreamedGeometry {
public:
    // The vertex shader's inputs after the position (aUv and aColor, at the
    // attributes create() sets up) and what it hands on to the fragment
    // shader: vUv and vColor. The shader declares aPosition itself.
    static constexpr std::string_view kVertexInputs = R"(
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
)";

    StreamedGeometry() = default;
    ~StreamedGeometry();
    StreamedGeometry(const StreamedGeometry&) = delete;
    StreamedGeometry& operator=(const StreamedGeometry&) = delete;

    // Creates the GL objects for a `Vertex` with the members `position` (2 or
    // 3 floats), `uv` (2) and `color` (4).
    template <class Vertex>
    void create() {
        createLayout(decltype(Vertex::position)::length(), sizeof(Vertex),
                     offsetof(Vertex, position), offsetof(Vertex, uv), offsetof(Vertex, color));
    }
    // Binds the vertex array, and its vertex buffer as the array buffer.
    void bind() const;
    // Writes `bytes` to the start of the vertex buffer (GL_ARRAY_BUFFER) or
    // the index buffer (GL_ELEMENT_ARRAY_BUFFER), growing it first when it is
    // too small. The geometry must be bound.
    void stream(GLenum target, const void* data, size_t bytes);

private:
    void createLayout(GLint positionSize, size_t stride, size_t positionOffset, size_t uvOffset,
                      size_t colorOffset);

    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    size_t vertexBufferBytes_ = 0;
    size_t indexBufferBytes_ = 0;
};

}  // namespace engine
