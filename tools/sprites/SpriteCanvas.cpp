/*
 * Accumulates layers as premultiplied floats, starting fully transparent, and turns them into
 * straight 8-bit RGBA only for the PNG, so blending never rounds to bytes between layers.
 */
#include "tools/sprites/SpriteCanvas.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace sprites {

SpriteCanvas::SpriteCanvas(int size)
    : size_(size), pixels_(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0.0f) {}

float SpriteCanvas::coverageOf(float distanceInPixels) {
    // An edge through the pixel's centre (distance 0) gives 0.5; coverage reaches 1 at -0.5 and 0
    // at 0.5, a one-pixel ramp.
    return std::clamp(0.5f - distanceInPixels, 0.0f, 1.0f);
}

void SpriteCanvas::blend(int x, int y, glm::vec4 colour, float coverage) {
    float* pixel =
        &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(size_) + static_cast<size_t>(x)) *
                 4];
    const float alpha = colour.a * coverage;
    for (int c = 0; c < 3; ++c) {
        // Only the incoming colour is multiplied by alpha, as the stored one already is.
        pixel[c] = colour[c] * alpha + pixel[c] * (1.0f - alpha);
    }
    pixel[3] = alpha + pixel[3] * (1.0f - alpha);
}

bool SpriteCanvas::writePng(const std::filesystem::path& file) const {
    std::vector<uint8_t> bytes(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        const float alpha = pixels_[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            // Undoes the premultiplication: 0.25 at alpha 0.5 becomes 0.5, byte 128. Untouched
            // pixels would otherwise divide by zero.
            const float straight = alpha > 0.0f ? pixels_[i + c] / alpha : 0.0f;
            bytes[i + c] =
                static_cast<uint8_t>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255));
        }
        bytes[i + 3] = static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    }
    return stbi_write_png(file.c_str(), size_, size_, 4, bytes.data(), size_ * 4) != 0;
}

}  // namespace sprites
