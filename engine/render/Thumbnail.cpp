/*
 * Shrinks a picture by averaging blocks of its pixels and puts the result on disk in two steps.
 * Writing runs the picture through the shrinking at its default size, encodes it into a file
 * beside the target, and only then renames that file over the target. Each failure path tries to
 * remove the side file and returns false. No state is kept between calls.
 */
#include "engine/render/Thumbnail.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"

namespace engine {

Bitmap Thumbnail::shrink(const Bitmap& picture, int32_t longest) {
    const int32_t side = std::max(picture.width, picture.height);
    // Past this check side > longest > 0, so the divisions below never meet a zero side. Other
    // formats come back at full size, because the averaging reads four bytes a pixel.
    if (picture.format != Bitmap::Format::Rgba8 || side <= longest || longest <= 0) {
        return picture;
    }
    Bitmap small;
    // A 1920x1080 picture with longest 256 becomes 256x144. The floor of 1 keeps a thin one from
    // vanishing: 1000x2 would give a height of 2 * 256 / 1000 = 0.
    small.width = std::max(1, static_cast<int32_t>(int64_t{picture.width} * longest / side));
    small.height = std::max(1, static_cast<int32_t>(int64_t{picture.height} * longest / side));
    small.pixels.resize(static_cast<size_t>(small.width) * small.height * 4);
    for (int32_t y = 0; y < small.height; ++y) {
        const int32_t top = static_cast<int32_t>(int64_t{y} * picture.height / small.height);
        const int32_t bottom =
            std::max(top + 1, static_cast<int32_t>(int64_t{y + 1} * picture.height / small.height));
        for (int32_t x = 0; x < small.width; ++x) {
            // Each block ends where the next begins, so no column is skipped or counted twice:
            // from 1920 to 256 they run 0 to 7, 7 to 15 and so on.
            const int32_t left = static_cast<int32_t>(int64_t{x} * picture.width / small.width);
            const int32_t right = std::max(
                left + 1, static_cast<int32_t>(int64_t{x + 1} * picture.width / small.width));
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int32_t row = top; row < bottom; ++row) {
                const uint8_t* pixel =
                    &picture.pixels[(static_cast<size_t>(row) * picture.width + left) * 4];
                for (int32_t column = left; column < right; ++column, pixel += 4) {
                    for (int channel = 0; channel < 4; ++channel) {
                        sum[channel] += pixel[channel];
                    }
                }
            }
            const uint32_t count = static_cast<uint32_t>((bottom - top) * (right - left));
            uint8_t* out = &small.pixels[(static_cast<size_t>(y) * small.width + x) * 4];
            for (int channel = 0; channel < 4; ++channel) {
                // Rounded to the nearest, not down, so a flat colour stays itself.
                out[channel] = static_cast<uint8_t>((sum[channel] + count / 2) / count);
            }
        }
    }
    return small;
}

bool Thumbnail::write(const Bitmap& picture, const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += ".writing";
    if (!Screenshot::writePng(shrink(picture), aside)) {
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
        return false;
    }
    std::error_code error;
    std::filesystem::rename(aside, path, error);
    if (error) {
        // The message is taken before the removal below reuses the error code.
        Log::error("cannot write " + path.string() + ": " + error.message());
        std::filesystem::remove(aside, error);
        return false;
    }
    return true;
}

}  // namespace engine
