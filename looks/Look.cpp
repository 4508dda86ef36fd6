/*
 * Turns hex colours, cut-corner rectangles and circles into the plain colours and corner lists
 * that the looks' blocks are made from.
 */
#include "looks/Look.h"

#include <algorithm>
#include <cmath>

namespace looks {

glm::vec4 rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
            static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f,
            1.0f};
}

std::vector<glm::vec2> roundedBox(glm::vec2 centre, glm::vec2 half, float rounding) {
    // The cut never exceeds the smaller half, so cuts from opposite corners can meet but not
    // cross: half {0.05, 0.22} with rounding 0.2 is cut by 0.05.
    const float cut = std::min({rounding, half.x, half.y});
    const glm::vec2 lo = centre - half;
    const glm::vec2 hi = centre + half;
    if (cut <= 0.0f) {
        return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    }
    return {{lo.x + cut, lo.y}, {hi.x - cut, lo.y}, {hi.x, lo.y + cut}, {hi.x, hi.y - cut},
            {hi.x - cut, hi.y}, {lo.x + cut, hi.y}, {lo.x, hi.y - cut}, {lo.x, lo.y + cut}};
}

std::vector<glm::vec2> disc(glm::vec2 centre, float radius, int sides) {
    std::vector<glm::vec2> corners;
    for (int side = 0; side < sides; ++side) {
        const float angle = 6.2831853f * static_cast<float>(side) / static_cast<float>(sides);
        corners.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return corners;
}

}  // namespace looks
