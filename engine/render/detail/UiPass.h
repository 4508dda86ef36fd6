#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>

#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/StreamedGeometry.h"
#include "engine/render/detail/TextureCache.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

// Draws the interface's draw list over the scene: in order, alpha blended,
// no depth test, in screen pixels with the origin at the lower left.
class UiPass {
public:
    UiPass() = default;
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool init();
    void draw(const UiDrawList& list, glm::ivec2 screenSize);
    const TextureCache& textures() const { return textures_; }

private:
    GlProgram program_;
    GLint screenSize_ = -1;
    StreamedGeometry geometry_;
    TextureCache textures_;
};

}  // namespace engine
