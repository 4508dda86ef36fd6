/*
 * Draws a field of additive point stars that turn with the camera. init() builds the shader,
 * generates the stars on the CPU from a fixed seed and uploads them once to a static buffer.
 * draw() then needs only a matrix without the camera's translation. init() must have succeeded
 * before draw(), and both need the GL context current.
 */
#include "engine/render/detail/SkyPass.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr int kStars = 2400;

// The w of 0 makes aDirection a pure direction, so a translation in the matrix could not move it.
// Writing w into z gives a depth of w / w = 1 after the divide.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec2 aSizeBrightness;
uniform mat4 uRotationProjection;
out float vBrightness;
void main() {
    vec4 clip = uRotationProjection * vec4(aDirection, 0.0);
    // On the far plane, behind everything.
    gl_Position = clip.xyww;
    gl_PointSize = aSizeBrightness.x;
    vBrightness = aSizeBrightness.y;
}
)";

// The glow falls from 1 at the centre of the point to 0 at the inscribed circle. In the corners
// the dot product reaches 2, so the clamp is what keeps the square's corners from going negative.
constexpr std::string_view kFragmentShader = R"(
in float vBrightness;
out vec4 fragColor;
void main() {
    vec2 fromCentre = gl_PointCoord * 2.0 - 1.0;
    float glow = clamp(1.0 - dot(fromCentre, fromCentre), 0.0, 1.0);
    fragColor = vec4(vec3(0.85, 0.9, 1.0) * vBrightness, glow);
}
)";

struct Star {
    glm::vec3 direction;
    glm::vec2 sizeBrightness;
};

}  // namespace

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
}

bool SkyPass::init() {
    if (!program_.build("starfield", {kVertexShader}, {kFragmentShader},
                        {{"uRotationProjection", &rotationProjection_}})) {
        return false;
    }

    // The same sky every run: a fixed seed.
    uint32_t seed = 0x9e3779b9u;
    // Keeps the top 24 bits of the state, as many as a float holds exactly, so the result runs
    // from 0 to 16777215 / 16777216 and never rounds up to 1.
    auto random = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) * (1.0f / 16777216.0f);
    };
    std::vector<Star> stars(kStars);
    for (Star& star : stars) {
        // A uniform height with a uniform turn spreads points evenly over a sphere, without
        // crowding at the poles. For y = 0.6 the ring's radius is 0.8. Each star takes three
        // numbers in a fixed order, so an added or moved random() call changes the whole sky.
        const float y = random() * 2.0f - 1.0f;
        const float turn = random() * glm::two_pi<float>();
        const float ring = std::sqrt(1.0f - y * y);
        star.direction = {ring * std::cos(turn), y, ring * std::sin(turn)};
        // Many faint stars, few bright ones.
        const float r = random();
        // For r = 0.5 the cube is 0.125, which gives a brightness of about 0.34 and a point about
        // 1.7 pixels wide.
        const float brightness = 0.25f + 0.75f * r * r * r;
        star.sizeBrightness = {1.0f + 2.0f * brightness, brightness};
    }
    starCount_ = kStars;

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stars.size() * sizeof(Star)),
                 stars.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Star), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Star),
                          reinterpret_cast<const void*>(sizeof(glm::vec3)));
    glBindVertexArray(0);
    return true;
}

void SkyPass::draw(const FrameView& frame) {
    // The 3x3 part drops the view's translation, and widening it again fills the rest from the
    // identity.
    const glm::mat4 rotationOnly{glm::mat3(frame.view)};
    const glm::mat4 rotationProjection = frame.projection * rotationOnly;
    program_.use();
    glUniformMatrix4fv(rotationProjection_, 1, GL_FALSE, glm::value_ptr(rotationProjection));
    // Without this GL ignores the gl_PointSize that the vertex shader writes.
    glEnable(GL_PROGRAM_POINT_SIZE);
    glEnable(GL_BLEND);
    // Adds the star's colour, scaled by its glow, to what is there, so overlapping stars brighten
    // each other and their order does not matter.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_POINTS, 0, starCount_);
    glBindVertexArray(0);
    // The depth mask also governs depth clears, so it must be back on before the next one. The
    // depth test stays off on return.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace engine
