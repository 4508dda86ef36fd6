/*
 * Uploads the interface's draw list and draws its commands as textured triangles. init() builds
 * the shader and then prepares the texture cache and the streamed geometry that draw() relies on.
 * Each draw() advances the cache's frame, checks the indices, streams both buffers and issues one
 * call per valid command, so later commands cover earlier ones.
 */
#include "engine/render/detail/UiPass.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Maps pixels to clip space: on an 800 by 600 screen (0, 0) becomes (-1, -1) and (400, 300)
// becomes (0, 0). aUv, aColor and their outputs come from StreamedGeometry::kVertexInputs, which
// init() passes ahead of this text.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
uniform vec2 uScreenSize;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace

bool UiPass::init() {
    GLint texture = -1;
    if (!program_.build("interface", {StreamedGeometry::kVertexInputs, kVertexShader},
                        {kFragmentShader},
                        {{"uScreenSize", &screenSize_}, {"uTexture", &texture}})) {
        return false;
    }
    program_.use();
    // glUniform1i acts on the program in use, hence use() first. Unit 0 matches the GL_TEXTURE0
    // that draw() activates.
    glUniform1i(texture, 0);
    textures_.init();
    geometry_.create<UiVertex>();
    return true;
}

void UiPass::draw(const UiDrawList& list, glm::ivec2 screenSize) {
    // Comes before the early returns so that idle textures age even while nothing is drawn.
    textures_.beginFrame();
    if (list.commands.empty() || list.vertices.empty()) {
        return;
    }
    // An index past the vertices would make GL read beyond its buffer.
    for (uint32_t index : list.indices) {
        if (index >= list.vertices.size()) {
            Log::error("the interface draw list has index " + std::to_string(index) + " but only " +
                       std::to_string(list.vertices.size()) + " vertices; not drawn");
            return;
        }
    }
    geometry_.bind();
    geometry_.stream(GL_ARRAY_BUFFER, list.vertices.data(),
                     list.vertices.size() * sizeof(UiVertex));
    geometry_.stream(GL_ELEMENT_ARRAY_BUFFER, list.indices.data(),
                     list.indices.size() * sizeof(uint32_t));

    program_.use();
    glUniform2f(screenSize_, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's opacity holds: half-transparent over opaque
    // gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    for (const UiDrawCommand& command : list.commands) {
        // Widened before the addition so that a large sum does not wrap in a narrower type. With
        // 12 indices, 6 + 6 just fits.
        if (static_cast<size_t>(command.firstIndex) + command.indexCount > list.indices.size()) {
            Log::error("an interface draw command runs past the end of its list (" +
                       std::to_string(command.firstIndex) + " + " +
                       std::to_string(command.indexCount) + " of " +
                       std::to_string(list.indices.size()) + " indices); skipped");
            continue;
        }
        glBindTexture(GL_TEXTURE_2D, textures_.texture(command.bitmap));
        // With an index buffer bound, the pointer is a byte offset into it: index 6 starts at byte
        // 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(command.firstIndex * sizeof(uint32_t)));
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine
