#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace sprites {

// A square picture drawn in layers of shapes. A shape is a signed distance
// function over the picture's own coordinates (0..1 across, y down; negative
// inside), so its edge is smoothed by how much of each pixel it covers.
class SpriteCanvas {
public:
    explicit SpriteCanvas(int size);

    int size() const { return size_; }

    // Paints `colour` (straight alpha) over what is there, inside `shape`.
    template <class Shape>
    void fill(glm::vec4 colour, Shape&& shape) {
        const float pixel = 1.0f / static_cast<float>(size_);
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                const glm::vec2 at((static_cast<float>(x) + 0.5f) * pixel,
                                   (static_cast<float>(y) + 0.5f) * pixel);
                const float coverage = coverageOf(shape(at) / pixel);
                if (coverage > 0.0f) {
                    blend(x, y, colour, coverage);
                }
            }
        }
    }

    // Writes a PNG; false when the file cannot be written.
    bool writePng(const std::filesystem::path& file) const;

private:
    static float coverageOf(float distanceInPixels);
    void blend(int x, int y, glm::vec4 colour, float coverage);

    int size_;
    // Premultiplied colour, four floats a pixel.
    std::vector<float> pixels_;
};

}  // namespace sprites
