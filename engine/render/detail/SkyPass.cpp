/*
 * Draws the sky behind the scene in three layers, one over the other: a coloured dome, star points
 * added to it, and a shaded planet that covers both. init() builds each layer's shader program and
 * fills its buffers once; draw() then only sets uniforms and issues draw calls, so it needs an
 * init() that returned true. Every vertex is a direction, not a place, and lands at the far depth,
 * so the sky fills just the pixels the scene left empty and should be drawn after the solid parts.
 * draw() changes depth, blend and culling state and sets it to fixed values at its end.
 */
#include "engine/render/detail/SkyPass.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <string_view>
#include <vector>

#include "engine/render/GlApi.h"
#include "engine/render/detail/NebulaDome.h"

namespace engine {
namespace {

constexpr int kStars = 2400;
// Fine enough that the veils' clouds read as clouds, coarse enough that the
// dome costs the software rasteriser little more than a clear.
constexpr int32_t kNebulaRings = 24;
constexpr int32_t kNebulaSegments = 48;
constexpr int kPlanetRim = 64;

// Every layer lies on the far plane, behind everything, and turns with the
// camera only.
constexpr std::string_view kAtInfinity = R"(
uniform mat4 uRotationProjection;
vec4 atInfinity(vec3 direction) {
    return (uRotationProjection * vec4(direction, 0.0)).xyww;
}
)";

// Calls atInfinity(), so kAtInfinity has to stand before it in the list of sources given to
// build(); the same goes for the other vertex shaders here.
constexpr std::string_view kNebulaVertex = R"(
layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec2 aVeils;
out vec2 vVeils;
void main() {
    gl_Position = atInfinity(aDirection);
    vVeils = aVeils;
}
)";

constexpr std::string_view kNebulaFragment = R"(
in vec2 vVeils;
uniform vec3 uInner;
uniform vec3 uOuter;
uniform vec3 uClear;
out vec4 fragColor;
void main() {
    fragColor = vec4(uClear + uInner * vVeils.x + uOuter * vVeils.y, 1.0);
}
)";

constexpr std::string_view kStarVertex = R"(
layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec2 aSizeBrightness;
out float vBrightness;
void main() {
    gl_Position = atInfinity(aDirection);
    gl_PointSize = aSizeBrightness.x;
    vBrightness = aSizeBrightness.y;
}
)";

// The glow goes out as alpha and the blend multiplies the colour by it. It is 1 in the point's
// middle, 0.75 halfway to the edge and 0 from the edge outwards, so the square point looks round.
constexpr std::string_view kStarFragment = R"(
in float vBrightness;
out vec4 fragColor;
void main() {
    vec2 fromCentre = gl_PointCoord * 2.0 - 1.0;
    float glow = clamp(1.0 - dot(fromCentre, fromCentre), 0.0, 1.0);
    fragColor = vec4(vec3(0.85, 0.9, 1.0) * vBrightness, glow);
}
)";

// The planet is a disc facing the camera, shaded as the half of a ball
// turned towards it: `uMiddle` is the way to its middle, `uRight` and `uUp`
// span its disc out to the rim.
constexpr std::string_view kPlanetVertex = R"(
layout(location = 0) in vec2 aDisc;
uniform vec3 uMiddle;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vDisc;
void main() {
    gl_Position = atInfinity(uMiddle + aDisc.x * uRight + aDisc.y * uUp);
    vDisc = aDisc;
}
)";

// `facing` is how far the ball's surface bulges towards the camera: 1 in the disc's middle, 0 at
// the rim. `uSun` is the way the light travels, hence the minus. The 0.04 keeps the night side
// just visible. The haze grows late: 0.6 of the way out, facing is 0.8 and rim only 0.008.
constexpr std::string_view kPlanetFragment = R"(
in vec2 vDisc;
uniform vec3 uMiddle;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uColor;
uniform vec3 uSun;
out vec4 fragColor;
void main() {
    float facing = sqrt(max(1.0 - dot(vDisc, vDisc), 0.0));
    vec3 normal = vDisc.x * normalize(uRight) + vDisc.y * normalize(uUp) - facing * normalize(uMiddle);
    float light = max(dot(normal, -uSun), 0.0);
    // Cloud bands across the globe, and a haze of air thickest at the rim.
    float bands = 0.88 + 0.12 * sin(vDisc.y * 17.0 + 2.0 * sin(vDisc.x * 5.0));
    float rim = pow(1.0 - facing, 3.0);
    vec3 color = uColor * bands * (0.04 + light) + vec3(0.35, 0.55, 1.0) * rim * (0.15 + light);
    fragColor = vec4(color, 1.0);
}
)";

// The fields' order and sizes must match the {3, 2} passed to upload() and the shader's locations
// 0 and 1.
struct Star {
    glm::vec3 direction;
    glm::vec2 sizeBrightness;
};

// Uploads `vertices` into the layer's buffers; `attributes` are the float
// counts of its vertex's fields, in order.
template <class Vertex>
void upload(GLuint vertexArray, GLuint vertexBuffer, const std::vector<Vertex>& vertices,
            std::initializer_list<GLint> attributes) {
    // Left bound on return, so that initNebula() can attach its index buffer to the same vertex
    // array; the callers unbind it.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    GLuint index = 0;
    size_t offset = 0;
    for (const GLint floats : attributes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
        // For {3, 2} the fields start at bytes 0 and 12, with 20 bytes from one vertex to the
        // next.
        offset += static_cast<size_t>(floats) * sizeof(float);
        ++index;
    }
}

}  // namespace

// Needs the GL context to be current still.
SkyPass::Layer::~Layer() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

// Leaves the program current and the vertex array bound: the glUniform calls and the draw call
// that follow act on whichever layer was used last.
void SkyPass::Layer::use(const glm::mat4& rotationProjectionMatrix) const {
    program.use();
    glUniformMatrix4fv(rotationProjection, 1, GL_FALSE, glm::value_ptr(rotationProjectionMatrix));
    glBindVertexArray(vertexArray);
}

SkyPass::~SkyPass() = default;

bool SkyPass::init() {
    // Stops at the first layer that fails, leaving the later ones unbuilt.
    return initNebula() && initStars() && initPlanet();
}

bool SkyPass::initNebula() {
    if (!nebula_.program.build("nebula", {kAtInfinity, kNebulaVertex}, {kNebulaFragment},
                               {{"uRotationProjection", &nebula_.rotationProjection},
                                {"uClear", &nebulaClear_},
                                {"uInner", &nebulaInner_},
                                {"uOuter", &nebulaOuter_}})) {
        return false;
    }
    const NebulaDome dome = makeNebulaDome(kNebulaRings, kNebulaSegments);
    glGenVertexArrays(1, &nebula_.vertexArray);
    glGenBuffers(1, &nebula_.vertexBuffer);
    glGenBuffers(1, &nebula_.indexBuffer);
    upload(nebula_.vertexArray, nebula_.vertexBuffer, dome.corners, {3, 2});
    // The vertex array records this binding, so it must come while the array is bound; draw() then
    // binds no index buffer itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, nebula_.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(dome.indices.size() * sizeof(uint32_t)),
                 dome.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    nebula_.count = static_cast<GLsizei>(dome.indices.size());
    return true;
}

bool SkyPass::initStars() {
    if (!stars_.program.build("starfield", {kAtInfinity, kStarVertex}, {kStarFragment},
                              {{"uRotationProjection", &stars_.rotationProjection}})) {
        return false;
    }
    // The same sky every run: a fixed seed.
    uint32_t seed = 0x9e3779b9u;
    // A linear congruential generator whose product wraps at 32 bits. The top 24 bits, which a
    // float holds exactly, are scaled to 0 up to but not including 1. Each star takes three
    // numbers in turn, so an added or reordered call changes the whole sky.
    auto random = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) * (1.0f / 16777216.0f);
    };
    std::vector<Star> stars(kStars);
    for (Star& star : stars) {
        // An even spread of heights, with an even spread of turns, covers the sphere evenly;
        // evenly spread angles of latitude would crowd the stars at the poles.
        const float y = random() * 2.0f - 1.0f;
        const float turn = random() * glm::two_pi<float>();
        const float ring = std::sqrt(1.0f - y * y);
        star.direction = {ring * std::cos(turn), y, ring * std::sin(turn)};
        // Many faint stars, few bright ones.
        const float r = random();
        // Runs from 0.25 to just under 1. The middle draw, r = 0.5, gives about 0.34 and a point
        // 1.7 pixels wide, so half the stars are fainter than that.
        const float brightness = 0.25f + 0.75f * r * r * r;
        star.sizeBrightness = {1.0f + 2.0f * brightness, brightness};
    }
    glGenVertexArrays(1, &stars_.vertexArray);
    glGenBuffers(1, &stars_.vertexBuffer);
    upload(stars_.vertexArray, stars_.vertexBuffer, stars, {3, 2});
    glBindVertexArray(0);
    stars_.count = kStars;
    // Desktop GL takes the stars' sizes from the shader only when asked; ES
    // always does, and knows no such switch.
    if (currentGlApi() == GlApi::Desktop) {
        glEnable(GL_PROGRAM_POINT_SIZE);
    }
    return true;
}

bool SkyPass::initPlanet() {
    if (!planet_.program.build("planet", {kAtInfinity, kPlanetVertex}, {kPlanetFragment},
                               {{"uRotationProjection", &planet_.rotationProjection},
                                {"uMiddle", &planetMiddle_},
                                {"uRight", &planetRight_},
                                {"uUp", &planetUp_},
                                {"uColor", &planetColor_},
                                {"uSun", &planetSun_}})) {
        return false;
    }
    // A fan round the disc's middle.
    std::vector<glm::vec2> disc{{0.0f, 0.0f}};
    // The last step repeats the first rim point to close the circle: 64 steps make 65 rim points,
    // 66 vertices with the middle.
    for (int i = 0; i <= kPlanetRim; ++i) {
        const float turn = glm::two_pi<float>() * static_cast<float>(i) / kPlanetRim;
        disc.emplace_back(std::cos(turn), std::sin(turn));
    }
    glGenVertexArrays(1, &planet_.vertexArray);
    glGenBuffers(1, &planet_.vertexBuffer);
    upload(planet_.vertexArray, planet_.vertexBuffer, disc, {2});
    glBindVertexArray(0);
    planet_.count = static_cast<GLsizei>(disc.size());
    return true;
}

void SkyPass::draw(const FrameView& frame, const RenderSettings& settings,
                   const Color& clearColor) {
    // Cutting the view down to 3 by 3 drops the camera's position, so the sky never shifts as the
    // camera moves.
    const glm::mat4 rotationOnly{glm::mat3(frame.view)};
    const glm::mat4 rotationProjection = frame.projection * rotationOnly;
    // On the far plane: drawn only where nothing nearer was.
    glEnable(GL_DEPTH_TEST);
    // The sky's depth equals that of a buffer cleared to 1, so GL_LESS would reject it even where
    // nothing was drawn.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // The dome is seen from within; without culling, neither its winding nor the planet's matters.
    glDisable(GL_CULL_FACE);
    // The veils add their light to the clear colour, which covers every
    // pixel they reach: the shader adds it, so nothing is read back.
    nebula_.use(rotationProjection);
    glUniform3fv(nebulaClear_, 1, glm::value_ptr(Vec3(clearColor)));
    glUniform3fv(nebulaInner_, 1, glm::value_ptr(Vec3(settings.nebulaInner)));
    glUniform3fv(nebulaOuter_, 1, glm::value_ptr(Vec3(settings.nebulaOuter)));
    glDrawElements(GL_TRIANGLES, nebula_.count, GL_UNSIGNED_INT, nullptr);

    // The stars add theirs to the veils'.
    glEnable(GL_BLEND);
    // Adds the colour times the glow and keeps all of what is there, so the stars need no sorting.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    stars_.use(rotationProjection);
    glDrawArrays(GL_POINTS, 0, stars_.count);
    glDisable(GL_BLEND);

    // After blending is off, so that the planet hides the stars behind it.
    drawPlanet(settings, rotationProjection);
    glBindVertexArray(0);
    // Clearing depth obeys this mask too, and ShadowPass::draw() clears its map without setting
    // it.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

void SkyPass::drawPlanet(const RenderSettings& settings, const glm::mat4& rotationProjection) {
    // A radius of zero or less means no planet, and a direction of almost no length cannot be
    // normalised.
    if (settings.planetRadius <= 0.0f || glm::length(settings.planetDirection) < 1e-6f) {
        return;
    }
    const Vec3 middle = glm::normalize(settings.planetDirection);
    // Any side way across the disc will do; the globe is round.
    const Vec3 across = std::abs(middle.y) < 0.99f ? kVec3Up : Vec3(1.0f, 0.0f, 0.0f);
    // The radius is an angle in radians. The disc stands at distance 1, so a half-width of
    // tan(radius) makes it look that large: 0.2 gives about 0.203. The cap at 1.4, a span of about
    // 5.8, stays short of a quarter turn, where the tangent runs off to infinity.
    const float span = std::tan(std::min(settings.planetRadius, 1.4f));
    const Vec3 right = glm::normalize(glm::cross(across, middle)) * span;
    const Vec3 up = glm::normalize(glm::cross(middle, right)) * span;
    // With no usable light direction the planet is lit from straight above.
    const Vec3 sun = glm::length(settings.lightDirection) > 1e-6f
                         ? glm::normalize(settings.lightDirection)
                         : -kVec3Up;
    planet_.use(rotationProjection);
    glUniform3fv(planetMiddle_, 1, glm::value_ptr(middle));
    glUniform3fv(planetRight_, 1, glm::value_ptr(right));
    glUniform3fv(planetUp_, 1, glm::value_ptr(up));
    glUniform3fv(planetColor_, 1, glm::value_ptr(Vec3(settings.planetColor)));
    glUniform3fv(planetSun_, 1, glm::value_ptr(sun));
    glDrawArrays(GL_TRIANGLE_FAN, 0, planet_.count);
}

}  // namespace engine
