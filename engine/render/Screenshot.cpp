/*
 * Copies the bound framebuffer into memory and saves bitmaps as PNG files. readFramebuffer()
 * passes its rows through flipRows(), so its result can go straight to writePng(). writePng()
 * checks the bitmap, makes the folder, encodes the picture in memory and leaves the disk to
 * writeFile(). Only readFramebuffer() calls GL and needs a current context.
 */
#include "engine/render/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Writes all of `bytes` to `path`; false, with the system's reason in the
// log, when it cannot (no such folder, no permission, a full disk).
bool writeFile(const std::vector<unsigned char>& bytes, const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        Log::error("cannot write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Kept at once, since fclose may overwrite errno.
    const int writeError = errno;
    // Buffered bytes may reach the disk only now, so a full disk can first show here. The file is
    // closed after a failed write too, or its handle would leak.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        Log::error("cannot write " + path.string() + ": " +
                   std::strerror(written ? errno : writeError));
        // A half-written picture is no use; but a device or other special
        // file (/dev/full) is not ours to delete.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored)) {
            std::filesystem::remove(path, ignored);
        }
        return false;
    }
    return true;
}

}  // namespace

Bitmap Screenshot::readFramebuffer(glm::ivec2 size) {
    Bitmap bitmap;
    // A negative size counts as zero and gives an empty bitmap without a GL call.
    bitmap.width = std::max(size.x, 0);
    bitmap.height = std::max(size.y, 0);
    bitmap.format = Bitmap::Format::Rgba8;
    // Four bytes a pixel: 640 by 480 makes rows of 2,560 bytes and 1,228,800 in all.
    const size_t rowBytes = static_cast<size_t>(bitmap.width) * 4;
    bitmap.pixels.resize(rowBytes * static_cast<size_t>(bitmap.height));
    if (bitmap.pixels.empty()) {
        return bitmap;
    }
    // Rows are packed without padding, as the buffer was sized. The setting stays at 1 after the
    // call.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    flipRows(bitmap);
    return bitmap;
}

void Screenshot::flipRows(Bitmap& bitmap) {
    const size_t rowBytes = static_cast<size_t>(bitmap.width) * bitmap.bytesPerPixel();
    // A buffer shorter than its size claims is left alone, as the swaps would run past its end.
    if (bitmap.height <= 0 || bitmap.pixels.size() < rowBytes * bitmap.height) {
        return;
    }
    // Swaps pairs of rows from the outside in, needing no second buffer: of five rows, 0 trades
    // with 4 and 1 with 3, while 2 stays.
    for (int32_t top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(bitmap.pixels.begin() + top * rowBytes,
                         bitmap.pixels.begin() + (top + 1) * rowBytes,
                         bitmap.pixels.begin() + bottom * rowBytes);
    }
}

bool Screenshot::writePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    const size_t expected =
        static_cast<size_t>(bitmap.width) * bitmap.height * bitmap.bytesPerPixel();
    // The encoder is not told the buffer's length, so the length must match the size exactly
    // before it reads.
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.pixels.size() != expected) {
        Log::error("cannot write " + path.string() + ": the picture is empty or malformed");
        return false;
    }
    // A bare file name has no folder to make. A folder that already exists is no error.
    if (path.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) {
            Log::error("cannot make the folder " + path.parent_path().string() + ": " +
                       error.message());
            return false;
        }
    }
    std::vector<unsigned char> png;
    // The encoder takes a plain function pointer, so the lambda captures nothing and gets the
    // vector through the context argument. The last argument is the bytes from one row to the
    // next. A picture that fails to encode has not touched the disk yet.
    const int encoded = stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            auto& bytes = *static_cast<std::vector<unsigned char>*>(out);
            const auto* chunk = static_cast<const unsigned char*>(data);
            bytes.insert(bytes.end(), chunk, chunk + size);
        },
        &png, bitmap.width, bitmap.height, bitmap.bytesPerPixel(), bitmap.pixels.data(),
        bitmap.width * bitmap.bytesPerPixel());
    if (encoded == 0) {
        Log::error("cannot write " + path.string() + ": the picture cannot be encoded as a PNG");
        return false;
    }
    return writeFile(png, path);
}

}  // namespace engine
