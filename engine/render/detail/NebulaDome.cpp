/*
 * Builds a sphere of unit directions as an indexed triangle grid and works out two veil
 * thicknesses at each corner. The corners are laid down ring by ring from the top pole, and the
 * indices then rely on that order. Nothing here is random or kept between calls, so equal
 * arguments give equal domes.
 */
#include "engine/render/detail/NebulaDome.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// The band's pole: the band runs tilted across the sky, not along the horizon.
const glm::vec3 kBandPole = glm::normalize(glm::vec3(0.35f, 1.0f, -0.25f));

// Clouds: a sum of waves over the sphere in fixed directions, each finer
// and fainter than the one before, squeezed into 0..1.
float clouds(const glm::vec3& direction, float shift) {
    static const glm::vec3 kWaves[] = {{1.7f, 0.4f, -1.1f},
                                       {-0.6f, 2.9f, 1.8f},
                                       {3.9f, -2.2f, 0.7f},
                                       {-5.3f, 1.4f, 6.1f},
                                       {8.2f, 7.5f, -3.3f}};
    float sum = 0.0f;
    float weight = 1.0f;
    for (const glm::vec3& wave : kWaves) {
        sum += weight * std::sin(glm::dot(direction, wave) + shift);
        // A new phase for each wave, so they don't all cross zero together: 0.3 becomes 1.41, then
        // about 3.3.
        shift = shift * 1.7f + 0.9f;
        weight *= 0.6f;
    }
    // The weights add up to about 2.31, so the sum can pass 0..1 by far and needs the clamp.
    return std::clamp(0.5f + 0.4f * sum, 0.0f, 1.0f);
}

}  // namespace

NebulaDome makeNebulaDome(int32_t rings, int32_t segments) {
    NebulaDome dome;
    // Fewer would enclose no volume, and zero would divide by zero below.
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    for (int32_t ring = 0; ring <= rings; ++ring) {
        const float down = glm::pi<float>() * static_cast<float>(ring) / rings;
        // Runs one past the last segment: the seam's corners are stored twice, so the indices need
        // no wrap-around.
        for (int32_t segment = 0; segment <= segments; ++segment) {
            const float turn = glm::two_pi<float>() * static_cast<float>(segment) / segments;
            const glm::vec3 direction{std::sin(down) * std::cos(turn), std::cos(down),
                                      std::sin(down) * std::sin(turn)};
            // The cosine of the angle to the pole: 0 along the band's middle, 1 or -1 at its
            // poles.
            const float offBand = glm::dot(direction, kBandPole);
            const float band = std::exp(-offBand * offBand * 6.0f);
            const float inner = band * band * clouds(direction, 0.3f);
            // Wider than the inner veil: at offBand 0.5 the band is about 0.22, giving 0.05 inside
            // and 0.29 here, before the clouds.
            const float outer = std::clamp(band * 1.3f, 0.0f, 1.0f) * clouds(direction, 2.1f);
            dome.corners.push_back({direction, {inner, outer}});
        }
    }
    const auto corner = [segments](int32_t ring, int32_t segment) {
        // With 4 segments a ring holds 5 corners, so ring 1, segment 2 is corner 7.
        return static_cast<uint32_t>(ring * (segments + 1) + segment);
    };
    for (int32_t ring = 0; ring < rings; ++ring) {
        for (int32_t segment = 0; segment < segments; ++segment) {
            const uint32_t a = corner(ring, segment);
            const uint32_t b = corner(ring + 1, segment);
            const uint32_t c = corner(ring + 1, segment + 1);
            const uint32_t d = corner(ring, segment + 1);
            // At either pole one of the two triangles has no area, as the ring's corners coincide
            // there.
            dome.indices.insert(dome.indices.end(), {a, b, c, a, c, d});
        }
    }
    return dome;
}

}  // namespace engine
