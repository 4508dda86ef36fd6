#include "engine/image/SpriteLibrary.h"

#include <stb_image.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

namespace engine {

std::unordered_map<std::string, SpriteRef>& SpriteLibrary::cache() {
    static std::unordered_map<std::string, SpriteRef> sprites;
    return sprites;
}

SpriteRef SpriteLibrary::load(std::string_view resourcePath) {
    const std::string key(resourcePath);
    if (const auto found = cache().find(key); found != cache().end()) {
        return found->second;
    }
    const auto file = Resources::find(resourcePath, ".png");
    if (!file) {
        Log::error("sprite \"" + key + "\" is missing");
        return nullptr;
    }
    SpriteRef sprite = decode(key, *file);
    if (sprite) {
        cache().emplace(key, sprite);
    }
    return sprite;
}

SpriteRef SpriteLibrary::decode(const std::string& name, const std::filesystem::path& file) {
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

std::vector<SpriteRef> SpriteLibrary::decodeFolder(std::string_view folder) {
    namespace fs = std::filesystem;
    // The first root that has a name decides its sprite, as in find.
    std::map<std::string, fs::path> files;
    for (const fs::path& root : Resources::roots()) {
        std::error_code error;
        for (fs::recursive_directory_iterator entry(root / folder, error), end;
             !error && entry != end; entry.increment(error)) {
            if (entry->is_regular_file(error) && entry->path().extension() == ".png") {
                fs::path name = entry->path().lexically_relative(root);
                name.replace_extension();
                files.try_emplace(name.generic_string(), entry->path());
            }
        }
    }
    std::vector<SpriteRef> sprites;
    for (const auto& [name, file] : files) {
        if (SpriteRef sprite = decode(name, file)) {
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

void SpriteLibrary::keep(SpriteRef sprite) {
    if (sprite) {
        const std::string name = sprite->name;
        cache().try_emplace(name, std::move(sprite));
    }
}

size_t SpriteLibrary::releaseUnused() {
    // The library's own reference is the only one left: no image shows it.
    return std::erase_if(cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

void SpriteLibrary::clear() {
    cache().clear();
}

}  // namespace engine
