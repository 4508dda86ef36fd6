/*
 * Records a vertex layout once, then refills its two buffers as geometry changes. createLayout
 * must run before bind, and bind before stream, since uploads go to whichever buffer is bound to
 * the target.
 */
#include "engine/render/detail/StreamedGeometry.h"

#include "engine/render/detail/StreamBuffer.h"

namespace engine {
namespace {

void floatAttribute(GLuint location, GLint size, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this moment, so the vertex
    // buffer must be bound first.
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

StreamedGeometry::~StreamedGeometry() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void StreamedGeometry::createLayout(GLint positionSize, size_t stride, size_t positionOffset,
                                    size_t uvOffset, size_t colorOffset) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    floatAttribute(0, positionSize, stride, positionOffset);
    floatAttribute(1, 2, stride, uvOffset);
    floatAttribute(2, 4, stride, colorOffset);
    // The index buffer binding belongs to the vertex array, so it is made while that array is
    // bound; bind() then restores it implicitly, but must bind the array buffer itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindVertexArray(0);
}

void StreamedGeometry::bind() const {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
}

void StreamedGeometry::stream(GLenum target, const void* data, size_t bytes) {
    streamToBuffer(target, target == GL_ARRAY_BUFFER ? vertexBufferBytes_ : indexBufferBytes_, data,
                   bytes);
}

}  // namespace engine
