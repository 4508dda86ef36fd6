#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

// A sphere round the camera whose corners carry how thick the nebula's two
// veils are in their direction: thick along a band across the sky, torn into
// clouds, and thin towards the band's poles. The same sky every run.
struct NebulaDome {
    struct Corner {
        glm::vec3 direction;
        // The inner and the outer veil's thickness, from 0 to 1.
        glm::vec2 veils;
    };
    std::vector<Corner> corners;
    std::vector<uint32_t> indices;
};

// The dome in `rings` rings of `segments` corners from pole to pole.
NebulaDome makeNebulaDome(int32_t rings, int32_t segments);

}  // namespace engine
