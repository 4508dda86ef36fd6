#include "engine/image/SpriteLibrary.h"

#include <stb_image.h>

#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

namespace engine {

std::unordered_map<std::string, SpriteRef>& SpriteLibrary::cache() {
    // Built on first use, so a load from another static object's initialiser already finds it
    // ready.
    static std::unordered_map<std::string, SpriteRef> sprites;
    return sprites;
}

namespace {

// The PNG at `file` as a sprite named `name`; none, with a log line, when
// it does not decode.
SpriteRef decode(const std::filesystem::path& file, const std::string& name) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        Log::error("sprite \"" + name + "\" could not be decoded: " + stbi_failure_reason());
        return nullptr;
    }
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->pixels.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);

    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->bitmap = std::move(bitmap);
    sprite->size = Vec2(static_cast<float>(width), static_cast<float>(height));
    return sprite;
}

}  // namespace

SpriteRef SpriteLibrary::fromFile(const std::filesystem::path& file) {
    return decode(file, file.filename().string());
}

SpriteRef SpriteLibrary::load(std::string_view resourcePath) {
    const std::string key(resourcePath);
    if (const auto found = cache().find(key); found != cache().end()) {
        return found->second;
    }
    // A failure is kept as none, so that every control showing the sprite
    // does not look for it and say so again.
    const auto file = Resources::find(resourcePath, ".png");
    if (!file) {
        Log::error("sprite \"" + key + "\" is missing");
        cache().emplace(key, nullptr);
        return nullptr;
    }
    SpriteRef sprite = decode(*file, key);
    cache().emplace(key, sprite);
    return sprite;
}

std::vector<std::string> SpriteLibrary::namesIn(std::string_view folder) {
    namespace fs = std::filesystem;
    std::set<std::string> names;
    for (const fs::path& root : Resources::roots()) {
        std::error_code error;
        // A root without the folder sets the error, so its loop never starts and the next root is
        // tried. The error_code overloads keep a failing directory from throwing.
        for (fs::recursive_directory_iterator entry(root / folder, error), end;
             !error && entry != end; entry.increment(error)) {
            if (entry->is_regular_file(error) && entry->path().extension() == ".png") {
                // Relative to the root and without extension, the name is one that load accepts;
                // the set merges a name found under several roots.
                fs::path name = entry->path().lexically_relative(root);
                name.replace_extension();
                names.insert(name.generic_string());
            }
        }
    }
    return {names.begin(), names.end()};
}

size_t SpriteLibrary::releaseUnused() {
    // The library's own reference is the only one left: no image shows it.
    // Failures (none, counted 0) go too, so the next scene looks again.
    return std::erase_if(cache(), [](const auto& entry) { return entry.second.use_count() <= 1; });
}

void SpriteLibrary::clear() {
    // Sprites still held elsewhere live on, but a later load makes a new object that does not
    // compare equal to them.
    cache().clear();
}

}  // namespace engine
