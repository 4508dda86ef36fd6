#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>

#include "engine/render/GlProgram.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

// Draws the interface's draw list over the scene: in order, alpha blended,
// no depth test, in screen pixels with the origin at the lower left.
class UiPass {
public:
    UiPass() = default;
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool init();
    void draw(const UiDrawList& list, glm::ivec2 screenSize);
    const TextureCache& textures() const { return textures_; }

private:
    GlProgram program_;
    GLint screenSize_ = -1;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    size_t vertexBufferBytes_ = 0;
    size_t indexBufferBytes_ = 0;
    TextureCache textures_;
};

}  // namespace engine
